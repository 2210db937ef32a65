"""The whole X screen as RGB pixels, read with ImageMagick: for colours a screen
reader does not report."""

import subprocess


class Screenshot:
    """The whole screen as RGB pixels."""

    def __init__(self):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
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

    def count(self, colour, box):
        """How many pixels in box = (x, y, width, height) are exactly colour."""
        x0, y0, w, h = box
        return sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w) if self.pixel(x, y) == colour)

    def most_common(self, points):
        seen = {}
        for x, y in points:
            colour = self.pixel(x, y)
            seen[colour] = seen.get(colour, 0) + 1
        return max(seen, key=seen.get)


def hex_colour(colour):
    return "#%02X%02X%02X" % colour


def rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))
