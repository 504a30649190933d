#pragma once

#include "engine/animation/sequence.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <string>

namespace engine::ui {
class RectTransform;
class Text;
} // namespace engine::ui

/// The banner that greets a region: its header slides in, holds, and slides out across the
/// screen, and the title follows half a second behind.
class LevelSelectRegionIntro : public engine::Component {
public:
    /// Seconds of each slide and of the hold between them.
    static constexpr float slideSeconds = 0.5f;
    static constexpr float holdSeconds = 1;
    /// Where the labels leave to.
    static constexpr float exitX = 1000;

    engine::Ref<engine::ui::Text> m_HeaderLabel;
    engine::Ref<engine::ui::Text> m_TitleLabel;
    /// What the labels slide across: shown while the banner plays, hidden once the title left.
    engine::Ref<engine::Node> m_Banner;

    /// Sets both texts and, when `play` is set, plays the banner from its start.
    void PlayRegionIntro(const std::string& header, const std::string& title, bool play);
    void SetHeaderText(const std::string& text);
    void SetTitleText(const std::string& text);
    /// Plays both slides from their beginning, delays included, also while they run.
    void PlayAnimation();
    bool IsPlaying() const;

private:
    void Awake() override;
    void Start() override;
    void Prepare();
    void OnTitleGone();
    engine::anim::Sequence Slide(engine::ui::RectTransform& rect, float delay);

    engine::Ref<engine::ui::RectTransform> m_HeaderLabelRectT;
    engine::Ref<engine::ui::RectTransform> m_TitleLabelRectT;
    engine::anim::Sequence m_HeaderLabelSeq;
    engine::anim::Sequence m_TitleLabelSeq;
};
