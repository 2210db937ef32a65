"""What a window shows, the same for both window layers: boxes are (x, y, width,
height) in the screen's device pixels."""


class Control:
    def __init__(self, rect, text, states=frozenset(), checked=None):
        self.rect, self.text, self.states = tuple(rect), text, states
        self.checked = ("checked" in states) if checked is None else checked

    def centre(self):
        x, y, w, h = self.rect
        return x + w // 2, y + h // 2

    def __repr__(self):
        return "%r@%r%s" % (self.text, self.rect, " checked" if self.checked else "")


class View:
    def selections(self):
        return [next((i for i, o in enumerate(options) if o.checked), -1) for _, options in self.blocks]

    def __repr__(self):
        return "View(selections=%r, focus=%r, tally=%r, grade=%r)" % (
            self.selections(), self.focus, self.Label11.text, self.Panel1.text)
