/*
 * Compares two views part by part and lists the differences in drawing order. With no earlier view
 * each part is listed except the zoom, which is reported only as a change, and the announcement,
 * which needs some text.
 */
#include "form/ViewChanges.h"

std::vector<TViewChange> ViewChanges(const TFormView* shown, const TFormView& next)
{
    using TWhat = TViewChange::TWhat;
    std::vector<TViewChange> changes;
    const auto add = [&](bool changed, TWhat what, int block = -1) {
        if (!shown || changed)
            changes.push_back({what, block});
    };
    // The zoom first: what follows is drawn at the new size.
    if (shown && shown->Zoom != next.Zoom)
        changes.push_back({TWhat::Zoom});
    for (std::size_t q = 0; q < next.Blocks.size(); ++q) {
        const TBlockView& block = next.Blocks[q];
        const TBlockView* before = shown && q < shown->Blocks.size() ? &shown->Blocks[q] : nullptr;
        const int index = static_cast<int>(q);
        add(!before || before->ItemIndex != block.ItemIndex, TWhat::Selection, index);
        add(!before || before->Fill != block.Fill || before->Verdict != block.Verdict, TWhat::Verdict, index);
        add(!before || before->AccessibleName != block.AccessibleName || before->Description != block.Description,
            TWhat::BlockTexts, index);
    }
    // The test of shown guards the dereference, because the argument is evaluated before add runs;
    // add itself covers the first view.
    add(shown && shown->Tally != next.Tally, TWhat::Tally);
    add(shown && shown->GradeColour != next.GradeColour, TWhat::GradeColour);
    add(shown && shown->Grade != next.Grade, TWhat::Grade);
    // Not compared with the view before: the same words twice running are listed both times.
    if (!next.Announcement.empty())
        changes.push_back({TWhat::Announcement});
    return changes;
}
