/*
 * Brings missing content onto the device and then moves on to the next scene. CDNLoader runs as a
 * chain of routines: StartUp reads the catalogue, the size query measures what is missing, and
 * Decide either leaves or offers the button. Download ends by starting the size query again, so
 * the way out is always a measured size of zero. CDNNetworkVerify reloads the scene when focus
 * returns and marks the interruption in static state shared with the loader; its successor in the
 * new scene turns that mark into a download request.
 */
#include "game/shell/cdn_loader.h"

#include "engine/animation/animator.h"
#include "engine/math/mathf.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/backend/network_utility.h"
#include "game/shell/content_downloader.h"
#include "game/shell/int64_extension.h"
#include "game/shell/scene_transition.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace CDN {
namespace {

// Kept outside the components because the interrupted mark is set just before a scene load and
// read by the components of the scene that follows. The loader's Awake resets finished but leaves
// that mark alone.
struct LoaderState {
    CDNLoader::LoadSceneHook hook;
    bool finished = false;
    bool interrupted = false;
};

engine::Static<LoaderState> state;

// The line always reads "fetched / to fetch", before the download as during it, so its number never
// changes meaning half-way.
std::string SizeLine(std::int64_t fetched, std::int64_t total)
{
    return engine::Format(CDNLoader::DOWNLOAD_RESOURCES_FORMAT,
                          Int64Extension::ToSizeString(fetched, 1) + " / " + Int64Extension::ToSizeString(total, 1));
}

} // namespace

CDNLoader::LoadSceneHook& CDNLoader::loadSceneHook()
{
    // Handed out by reference, so a caller installs or clears the hook by assigning to the result.
    return state->hook;
}

bool CDNLoader::IsCDNDownloadFinished()
{
    return state->finished;
}

void CDNLoader::Log(const std::string& message) const
{
    if (m_EnableLogs)
        spdlog::info("<color=#FF0000>[{}]: {}</color>", Node().Name(), message);
}

void CDNLoader::Awake()
{
    if (m_DownloadResourcesText)
        m_DownloadResourcesText->SetText("Connecting ...");
    if (m_DownloadProgressText)
        m_DownloadProgressText->SetText("0%");
    if (m_DownloadButtonText)
        m_DownloadButtonText->SetText("Click To Download");
    if (m_TipsObj)
        m_TipsObj->SetActive(true);
    if (m_DownloadProgressSlider)
        m_DownloadProgressSlider->Node().SetActive(false);
    if (m_DownloadButton)
        m_DownloadButton->Node().SetActive(false);
    state->finished = false;
}

void CDNLoader::Start()
{
    startUp = StartRoutine(StartUp());
}

engine::Routine CDNLoader::StartUp()
{
    Log("Initializing started ..");
    // The catalogue comes from the backend; until it does the screen says "Connecting ..." and asks again.
    while (true) {
        auto operation = ContentDownloader::Initialize();
        while (!operation->IsDone())
            co_await engine::NextFrame{};
        if (operation->Succeeded())
            break;
        co_await engine::Seconds{retrySeconds};
    }
    initialized = true;
    OnInit.Raise();
    // Assets are counted holds that their screens release, and nothing is collected, so the clean-up
    // before measuring has nothing to free.
    Log("Cleanup started ..");
    co_await engine::Seconds{1};
    // A request made before the catalogue was ready is served here. It goes straight to the
    // download and skips the first measurement; Download takes one when it ends.
    if (resumeAfterInit) {
        resumeAfterInit = false;
        DownloadResources();
        co_return;
    }
    query = StartRoutine(GetAssetDownloadSizeAsync());
}

engine::Routine CDNLoader::GetAssetDownloadSizeAsync()
{
    std::vector<std::string> labels;
    // Only keys with this prefix are measured, while Download fetches DEFAULT_LABEL. A label
    // outside the default one would keep the size above zero, and the button would be offered
    // again after each download.
    for (const auto& key : ContentDownloader::Keys())
        if (key.starts_with("lbl"))
            labels.push_back(key);
    while (true) {
        m_AssetDownloadSizeOp = ContentDownloader::GetDownloadSizeAsync(labels);
        while (!m_AssetDownloadSizeOp->IsDone())
            co_await engine::NextFrame{};
        // Outcome and size are both read before the reset, which gives up the loader's hold on the
        // operation.
        const bool succeeded = m_AssetDownloadSizeOp->Succeeded();
        const std::int64_t size = m_AssetDownloadSizeOp->Result();
        m_AssetDownloadSizeOp.reset();
        if (succeeded) {
            m_AssetDownloadSize = size;
            break;
        }
        // A failed query would leave the screen waiting for ever; it is asked again.
        co_await engine::Seconds{retrySeconds};
    }
    // Cleared before Decide offers the button, because DownloadResources ignores requests while
    // this is set.
    downloading = false;
    Decide();
}

void CDNLoader::Decide()
{
    if (m_AssetDownloadSize == 0) {
        OnResolve.Raise();
        state->finished = true;
        if (state->hook) {
            // The scene name is copied, so the continuation stays valid if the hook's holder calls
            // it after this loader is gone.
            std::string next = m_NextScene;
            state->hook([next] {
                SceneTransition::LoadScene(next, false, ProgressType::Circle, engine::LoadMode::Single, 0.1f);
            });
        } else {
            LoadNextScene();
        }
        return;
    }
    if (m_DownloadResourcesText)
        m_DownloadResourcesText->SetText(SizeLine(0, m_AssetDownloadSize));
    if (m_TipsObj)
        m_TipsObj->SetActive(true);
    if (m_DownloadProgressSlider)
        m_DownloadProgressSlider->Node().SetActive(true);
    // After a failed or partial download the button is offered again, ready to resume.
    ShowDownloadButton(true);
}

void CDNLoader::LoadNextScene()
{
    auto load = [next = m_NextScene] {
        SceneTransition::LoadScene(next, false, ProgressType::Circle, engine::LoadMode::Single, 0.1f);
    };
    // Whoever holds the hook (the prologue) decides when the next scene comes.
    if (const auto hook = state->hook) {
        hook(load);
        return;
    }
    load();
}

void CDNLoader::ShowDownloadButton(bool ready)
{
    if (!m_DownloadButton)
        return;
    m_DownloadButton->Node().SetActive(true);
    m_DownloadButton->SetInteractable(ready);
    if (m_DownloadButtonText)
        m_DownloadButtonText->SetText(ready ? "Click To Download" : "Downloading ...");
    if (m_DownloadButtonAnimator) {
        m_DownloadButtonAnimator->SetEnabled(ready);
        if (!ready)
            m_DownloadButtonAnimator->Node().SetLocalScale(1.0f);
    }
}

void CDNLoader::DownloadResources()
{
    // Repeated taps, or a tap on top of an automatic resume, must not start a second download.
    if (downloading)
        return;
    // The watcher's OnEnable can call this before StartUp has finished reading the catalogue, so
    // the request is remembered rather than dropped.
    if (!initialized) {
        resumeAfterInit = true;
        return;
    }
    downloading = true;
    if (m_DownloadButtonAnimator) {
        m_DownloadButtonAnimator->SetEnabled(false);
        // A stopped animator may leave the button at whatever scale it had reached, so the normal
        // size is put back.
        m_DownloadButtonAnimator->Node().SetLocalScale(1.0f);
    }
    if (m_DownloadButtonText)
        m_DownloadButtonText->SetText("Downloading ...");
    if (m_DownloadButton)
        m_DownloadButton->SetInteractable(false);
    // A size query still running would end in Decide, clear the downloading flag and offer the
    // button in the middle of the download.
    query.Stop();
    download = StartRoutine(Download());
    EventDownloadStarted.Raise();
}

void CDNLoader::ShowProgress(float progress)
{
    // The product is taken in double because a float cannot hold large byte counts exactly. With
    // 4000 bytes to fetch, a progress of 0.25 gives 1000 fetched here and 25% below.
    if (m_DownloadResourcesText)
        m_DownloadResourcesText->SetText(
            SizeLine(static_cast<std::int64_t>(
                         std::llround(static_cast<double>(progress) * static_cast<double>(m_AssetDownloadSize))),
                     m_AssetDownloadSize));
    if (m_DownloadProgressText)
        m_DownloadProgressText->SetText(
            engine::Format("{0:0}%", static_cast<double>(std::nearbyint(static_cast<double>(progress) * 100))));
    if (m_DownloadProgressSlider)
        m_DownloadProgressSlider->SetValue(progress, false);
}

engine::Routine CDNLoader::Download()
{
    if (m_DownloadProgressSlider) {
        m_DownloadProgressSlider->SetRange(0, 1);
        m_DownloadProgressSlider->SetValue(0, false);
        m_DownloadProgressSlider->Node().SetActive(true);
    }
    auto operation = ContentDownloader::DownloadDependenciesAsync(DEFAULT_LABEL);
    while (!operation->IsDone() && operation->PercentComplete() < 1) {
        // The upper half of the reported range is stretched over the whole bar: 0.75 shows as 0.5,
        // while 0.3 works out at -0.4 and is clamped to 0.
        ShowProgress(std::clamp((operation->PercentComplete() - 0.5f) * 2, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    // The loop above also ends when the percentage reaches 1, which can come before the operation
    // reports itself done.
    while (!operation->IsDone())
        co_await engine::NextFrame{};
    ShowProgress(operation->PercentComplete());
    co_await engine::Seconds{0.5f};
    Log("DOWNLOAD DONE!");
    // The operation's success is not examined here. The new measurement settles it: nothing
    // missing leads to the next scene, and any remainder brings the button back.
    query = StartRoutine(GetAssetDownloadSizeAsync());
}

bool& CDNNetworkVerify::wasDownloadInterrupted()
{
    return state->interrupted;
}

void CDNNetworkVerify::OnEnable()
{
    activeRecheckRoutine = StartRoutine(Poll(NETWORK_VERIFY_RECHECK_DELAY));
    if (state->interrupted) {
        // Cleared before use, so one interruption resumes one download and a later visit to the
        // screen starts normally. The loader is looked up on this same node.
        state->interrupted = false;
        if (auto* loader = Node().Get<CDNLoader>())
            loader->DownloadResources();
    }
    spdlog::info("CDNNetworkVerify: polling the backend connection");
}

void CDNNetworkVerify::OnDisable()
{
    activeRecheckRoutine.Stop();
}

engine::Routine CDNNetworkVerify::Poll(float delay)
{
    // This delay applies once, before the first check; the checks then repeat with a second
    // between them until OnDisable stops the routine.
    co_await engine::Seconds{delay};
    while (true) {
        HalvernCore::Utilities::NetworkUtility::VerifyNetwork();
        co_await engine::Seconds{1};
    }
}

void CDNNetworkVerify::OnApplicationFocus(bool focused)
{
    if (!focused)
        return;
    // The mark has to be set before the load, since the next scene's watcher reads it in OnEnable.
    state->interrupted = true;
    engine::World::Current().LoadScene(sceneToLoadOnInterrupt);
}

void CDNDownloadButton::Awake()
{
    _button = Node().Get<engine::ui::Button>();
}

void CDNDownloadButton::Start()
{
    if (!_assignedLoader || !_button)
        return;
    _assignedLoader->EventDownloadStarted.Add(this, &CDNDownloadButton::Disable);
    // A resumed download may have raised its event before this button subscribed, so the current
    // state is checked as well.
    if (_assignedLoader->isDownloading())
        Disable();
    _button->onClick.Add(this, &CDNDownloadButton::OnClick);
}

void CDNDownloadButton::OnDestroy()
{
    // The loader can outlive the button, and its event must not keep calling a destroyed listener.
    if (_assignedLoader)
        _assignedLoader->EventDownloadStarted.Remove(this, &CDNDownloadButton::Disable);
}

void CDNDownloadButton::OnClick()
{
    if (_assignedLoader)
        _assignedLoader->DownloadResources();
}

void CDNDownloadButton::Disable()
{
    if (_button)
        _button->SetInteractable(false);
}

} // namespace CDN
