/*
 * Slides a header and a title label across a banner with two sequences that are built once and
 * restarted for each play. Awake finds the labels' transforms, and Prepare builds the sequences in
 * Start or at the first play, whichever comes first. The end of the title's slide hides the
 * banner. Labels that are not set are skipped.
 */
#include "game/world_map/level_select_region_intro.h"

#include "engine/animation/ui_tweens.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/world_map/optional_ui.h"

namespace anim = engine::anim;

void LevelSelectRegionIntro::Awake()
{
    if (m_HeaderLabel)
        m_HeaderLabelRectT = m_HeaderLabel->Node().Get<engine::ui::RectTransform>();
    if (m_TitleLabel)
        m_TitleLabelRectT = m_TitleLabel->Node().Get<engine::ui::RectTransform>();
}

void LevelSelectRegionIntro::Start()
{
    Prepare();
}

void LevelSelectRegionIntro::Prepare()
{
    // Prepared once and kept after they end, so every play starts them over.
    if (m_HeaderLabelSeq || m_TitleLabelSeq)
        return;
    if (m_HeaderLabelRectT)
        m_HeaderLabelSeq = Slide(*m_HeaderLabelRectT, 0);
    if (m_TitleLabelRectT)
        m_TitleLabelSeq =
            Slide(*m_TitleLabelRectT, slideSeconds).OnComplete(this, &LevelSelectRegionIntro::OnTitleGone);
}

// The title ends last: 0.5 s delay, 0.5 s in, 1 s hold and 0.5 s out make 2.5 s, against 2 s for
// the header. Hiding the banner here therefore cuts off neither label.
void LevelSelectRegionIntro::OnTitleGone()
{
    world_map_ui::SetActive(m_Banner, false);
}

anim::Sequence LevelSelectRegionIntro::Slide(engine::ui::RectTransform& rect, float delay)
{
    // The height is read once, when the slide is built; both moves keep it and change only x, to 0
    // and then to exitX.
    const float y = rect.AnchoredPosition().y;
    auto sequence = anim::MakeSequence(*this);
    if (delay > 0)
        sequence.AppendInterval(delay);
    sequence.Append(anim::AnchorPos(rect, {0, y}, slideSeconds).SetEase(anim::Ease::OutQuint))
        .AppendInterval(holdSeconds)
        .Append(anim::AnchorPos(rect, {exitX, y}, slideSeconds).SetEase(anim::Ease::InQuint));
    // Without this the sequence would not survive its end to be restarted, and it would start
    // playing before PlayAnimation asks for it.
    sequence.SetAutoKill(false).Pause();
    return sequence;
}

void LevelSelectRegionIntro::PlayRegionIntro(const std::string& header, const std::string& title, bool play)
{
    SetHeaderText(header);
    SetTitleText(title);
    if (play)
        PlayAnimation();
}

void LevelSelectRegionIntro::SetHeaderText(const std::string& text)
{
    world_map_ui::SetText(m_HeaderLabel, text);
}

void LevelSelectRegionIntro::SetTitleText(const std::string& text)
{
    world_map_ui::SetText(m_TitleLabel, text);
}

void LevelSelectRegionIntro::PlayAnimation()
{
    world_map_ui::SetActive(m_Banner, true);
    // Asked for before the first frame: the slides are made now.
    Prepare();
    if (m_HeaderLabelSeq)
        m_HeaderLabelSeq.Restart(true);
    if (m_TitleLabelSeq)
        m_TitleLabelSeq.Restart(true);
}

bool LevelSelectRegionIntro::IsPlaying() const
{
    return (m_HeaderLabelSeq && m_HeaderLabelSeq.IsPlaying()) || (m_TitleLabelSeq && m_TitleLabelSeq.IsPlaying());
}
