#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
namespace anim {
class Animator;
}
namespace ui {
class Button;
class Slider;
class Text;
} // namespace ui
} // namespace engine

namespace CDN {

class ContentOperation;

/// The content download screen: measures what the device still lacks of the labelled content, offers the
/// download with its size, shows its progress, and loads the next scene once nothing is missing.
class CDNLoader : public engine::Component {
public:
    using Continuation = std::function<void()>;
    /// When set, it decides when the next scene is loaded (the prologue takes it).
    using LoadSceneHook = std::function<void(Continuation load)>;

    static constexpr const char* DOWNLOAD_RESOURCES_FORMAT =
        "\nDOWNLOADING RESOURCES... {0}\n\nNOTE: WI-FI connection is recommended.";
    /// What the download fetches; it must cover every label.
    static constexpr const char* DEFAULT_LABEL = "lblDefault";

    bool m_EnableLogs = false;
    std::string m_NextScene = "MainMenu";
    engine::Ref<engine::ui::Text> m_DownloadResourcesText;
    engine::Ref<engine::ui::Text> m_DownloadProgressText;
    engine::Ref<engine::ui::Slider> m_DownloadProgressSlider;
    engine::Ref<engine::ui::Button> m_DownloadButton;
    engine::Ref<engine::ui::Text> m_DownloadButtonText;
    engine::Ref<engine::anim::Animator> m_DownloadButtonAnimator;
    engine::Ref<engine::Node> m_TipsObj;
    engine::Event<> OnInit;
    engine::Event<> OnResolve;
    engine::Event<> EventDownloadStarted;
    /// Seconds before a failed catalogue read or size query is tried again.
    float retrySeconds = 2;

    static LoadSceneHook& loadSceneHook();
    static bool IsCDNDownloadFinished();

    bool isDownloading() const { return downloading; }
    std::int64_t AssetDownloadSize() const { return m_AssetDownloadSize; }

    /// Starts the download; bound to the button and used by the connection watch to resume.
    void DownloadResources();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine StartUp();
    /// Measures the missing labelled content, asking again after a failed query, then decides.
    engine::Routine GetAssetDownloadSizeAsync();
    engine::Routine Download();
    void Decide();
    void ShowProgress(float progress);
    void ShowDownloadButton(bool ready);
    void LoadNextScene();
    void Log(const std::string& message) const;

    bool downloading = false;
    bool resumeAfterInit = false;
    bool initialized = false;
    std::int64_t m_AssetDownloadSize = 0;
    /// The running size query; empty once it has ended.
    std::shared_ptr<ContentOperation> m_AssetDownloadSizeOp;
    engine::RoutineHandle startUp;
    engine::RoutineHandle query;
    engine::RoutineHandle download;
};

/// Watches the connection while the download screen is up, and restarts the screen when the application
/// comes back into focus; the restarted screen resumes the download without a tap.
class CDNNetworkVerify : public engine::Component {
public:
    static constexpr float NETWORK_VERIFY_RECHECK_DELAY = 1.0f;
    std::string sceneToLoadOnInterrupt = "CDNLoader";

    static bool& wasDownloadInterrupted();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine Poll(float delay);
    engine::RoutineHandle activeRecheckRoutine;
};

/// The download button: starts the loader's download and stays off while it runs.
class CDNDownloadButton : public engine::Component {
public:
    engine::Ref<CDNLoader> _assignedLoader;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();
    void Disable();
    engine::Ref<engine::ui::Button> _button;
};

} // namespace CDN
