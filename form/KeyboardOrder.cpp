/*
 * Lays out the window's Tab stops as a list and steps through it as a ring. Position must give the
 * same indexes that KeyboardOrder produces, since NextTabStop uses its result to index that list.
 */
#include "form/KeyboardOrder.h"

namespace {

// A stop's place in the order: blocks first, then the tally line and the buttons.
int Position(const TTabStop& stop, std::size_t blocks)
{
    const int n = static_cast<int>(blocks);
    switch (stop.Target) {
    // The option is ignored, so all options of a block share one place; a block out of range
    // counts as outside the order.
    case TFocusTarget::Option: return stop.Block >= 0 && stop.Block < n ? stop.Block : -1;
    case TFocusTarget::Label11: return n;
    case TFocusTarget::BitBtn1: return n + 1;
    case TFocusTarget::Button1: return n + 2;
    }
    return -1;
}

}  // namespace

std::vector<TTabStop> KeyboardOrder(std::span<const int> itemIndexes)
{
    std::vector<TTabStop> stops;
    stops.reserve(itemIndexes.size() + 3);
    for (std::size_t block = 0; block < itemIndexes.size(); ++block)
        stops.push_back(
            {TFocusTarget::Option, static_cast<int>(block), itemIndexes[block] >= 0 ? itemIndexes[block] : 0});
    stops.push_back({TFocusTarget::Label11});
    stops.push_back({TFocusTarget::BitBtn1});
    stops.push_back({TFocusTarget::Button1});
    return stops;
}

TTabStop NextTabStop(std::span<const int> itemIndexes, const TTabStop* current, bool forward)
{
    const std::vector<TTabStop> stops = KeyboardOrder(itemIndexes);
    const int count = static_cast<int>(stops.size());
    const int from = current ? Position(*current, itemIndexes.size()) : -1;
    if (from < 0)
        return forward ? stops.front() : stops.back();
    // Adding count - 1 steps back without a negative remainder: with two blocks, so five stops,
    // Shift+Tab from 0 gives 4 and Tab from 4 gives 0.
    return stops[static_cast<std::size_t>((from + (forward ? 1 : count - 1)) % count)];
}
