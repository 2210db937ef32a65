"""The whole X screen as RGB pixels, read with ImageMagick: for colours and painted sizes
that no inspector reports. Boxes are (x, y, width, height); colours "#RRGGBB" or (r, g, b)."""

import subprocess

from harness.colour import hex_colour, rgb


class Screenshot:
    def __init__(self):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True,
                              capture_output=True).stdout
        fields = []
        position = 0
        while len(fields) < 4:  # P6 width height maxval
            while data[position:position + 1].isspace():
                position += 1
            end = position
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[position:end])
            position = end
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[position + 1:]

    def pixel(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self.pixels[offset:offset + 3])

    def colour(self, x, y):
        return hex_colour(self.pixel(x, y))

    def count(self, colour, box):
        """How many pixels in box are exactly colour."""
        colour = rgb(colour) if isinstance(colour, str) else tuple(colour)
        x0, y0, w, h = box
        return sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w) if self.pixel(x, y) == colour)

    def histogram(self, box):
        x0, y0, w, h = box
        seen = {}
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                colour = self.pixel(x, y)
                seen[colour] = seen.get(colour, 0) + 1
        return {hex_colour(colour): count for colour, count in seen.items()}

    def most_common(self, points):
        seen = {}
        for x, y in points:
            colour = self.pixel(x, y)
            seen[colour] = seen.get(colour, 0) + 1
        return max(seen, key=seen.get)

    def painted_extent(self, box):
        """The first shape from the left in box: the width and height of the leftmost run of
        columns holding pixels that stand out from the box's commonest colour (its ground),
        looked for within three heights of the box's left edge."""
        x0, y0, w, h = box
        w = min(w, 3 * h)
        ground = self.most_common([(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w)])

        def inked(x, y):
            return sum(abs(a - b) for a, b in zip(self.pixel(x, y), ground)) > 60

        columns = [x for x in range(x0, x0 + w) if any(inked(x, y) for y in range(y0, y0 + h))]
        if not columns:
            return 0, 0
        right = columns[0]
        while right + 1 in columns:
            right += 1
        rows = [y for y in range(y0, y0 + h) if any(inked(x, y) for x in range(columns[0], right + 1))]
        return right - columns[0] + 1, rows[-1] - rows[0] + 1
