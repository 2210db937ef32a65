"""What a zoom step must show, on either window layer: block 1's size says the step,
every box is compared with the window as it opened, places follow the design's edges."""

from harness.checks import RowFailed, require_near
from harness.rules import zoomed, zoomed_box


def geometry(view):
    """Every box the window shows, to compare before and after a zoom; of the tally line,
    whose size follows its text, the corner."""
    boxes = [view.outer, view.client, view.heading.rect, view.grade.rect, view.reset.rect, view.end.rect,
             view.tally.rect[:2]]
    for frame, options in view.blocks:
        boxes += [frame.rect] + [option.rect for option in options]
    return [tuple(b) for b in boxes]


def tolerance(percent):
    """Whole steps place every edge exactly; the others may round an edge either way."""
    return 0 if percent % 100 == 0 else 1


def shows(design, view, percent):
    """Block 1 at the size the step gives it."""
    want = zoomed_box(design["blocks"][0]["bounds"], percent)[2:]
    return all(abs(a - b) <= tolerance(percent) for a, b in zip(view.blocks[0][0].rect[2:], want))


def check_places(design, view, percent):
    """Every block and button where the zoom puts the design's, from block 1's corner (the
    contents may have scrolled)."""
    bx, by = design["blocks"][0]["bounds"][:2]
    ox = view.blocks[0][0].rect[0] - zoomed(bx, percent)
    oy = view.blocks[0][0].rect[1] - zoomed(by, percent)

    def place(bounds):
        x, y, w, h = zoomed_box(bounds, percent)
        return ox + x, oy + y, w, h

    for q, (frame, _) in enumerate(view.blocks):
        require_near("block %d at %d%%" % (q + 1, percent), frame.rect, place(design["blocks"][q]["bounds"]),
                     tolerance(percent))
    for name, key in (("grade", "panel"), ("reset", "reset"), ("end", "end")):
        require_near("%s at %d%%" % (name, percent), getattr(view, name).rect, place(design[key]["bounds"]),
                     tolerance(percent))
    for name in ("heading", "tally"):
        require_near("%s corner at %d%%" % (name, percent), getattr(view, name).rect[:2],
                     place(design[name]["bounds"])[:2], tolerance(percent))


def laid_out(design, view, percent):
    """Block 1 at the step's size and every control at its zoomed place: a window read while
    it moves its controls one by one shows a block holding a neighbour's options."""
    if not shows(design, view, percent):
        return False
    if [len(options) for _, options in view.blocks] != [len(block["options"]) for block in design["blocks"]]:
        return False
    try:
        check_places(design, view, percent)
    except RowFailed:
        return False
    return True
