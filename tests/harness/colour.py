"""Colours as design.json and the checks write them: "#RRGGBB"."""


def hex_colour(rgb):
    return "#%02X%02X%02X" % tuple(rgb)


def rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))
