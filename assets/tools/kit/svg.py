"""SVG from Python. A shape is a string, and `+` draws one over another.

Keyword arguments become attributes (`stroke_width` is stroke-width). Gradients, filters and clips are used in
place, as values; `document` adds the definitions that a picture refers to.
"""
import math
import re

_definitions = {}


def element(tag, content="", **attributes):
    pairs = "".join(f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    return f"<{tag}{pairs}>{content}</{tag}>"


def _define(tag, content, **attributes):
    name = f"d{len(_definitions)}"
    _definitions[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def document(width, height, body):
    used = dict.fromkeys(re.findall(r"url\(#(\w+)\)", body))
    definitions = element("defs", "".join(_definitions[name] for name in used))
    return element("svg", definitions + body, xmlns="http://www.w3.org/2000/svg", width=width, height=height)


def _stops(colours):
    return "".join(element("stop", offset=i / (len(colours) - 1), stop_color=c) for i, c in enumerate(colours))


def linear(*colours, x2=0, y2=1):
    """Evenly spaced colours, from top to bottom by default."""
    return _define("linearGradient", _stops(colours), x2=x2, y2=y2)


def radial(*colours, **geometry):
    return _define("radialGradient", _stops(colours), **geometry)


def blur(radius):
    return _define("filter", element("feGaussianBlur", stdDeviation=radius), x="-50%", y="-50%", width="200%",
                   height="200%")


def shadow(radius, drop, opacity=0.45):
    """Spelled out, because rsvg-convert leaves out shapes that use feDropShadow."""
    steps = (element("feGaussianBlur", stdDeviation=radius, **{"in": "SourceAlpha"})
             + element("feOffset", dy=drop)
             + element("feComponentTransfer", element("feFuncA", type="linear", slope=opacity))
             + element("feMerge", element("feMergeNode") + element("feMergeNode", **{"in": "SourceGraphic"})))
    return _define("filter", steps, x="-30%", y="-30%", width="160%", height="170%",
                   color_interpolation_filters="sRGB")


def clip(shape):
    return _define("clipPath", shape)


def group(*shapes, **style):
    return element("g", "".join(shapes), **style)


def at(x, y, shape, scale=1, turn=0, **style):
    """Moves the shape's origin to (x, y), turned clockwise by degrees."""
    return group(group(shape, transform=f"translate({x} {y}) rotate({turn}) scale({scale})"), **style)


def around(count, shape, start=0):
    """Copies turned evenly about the origin."""
    return "".join(at(0, 0, shape, turn=start + 360 * i / count) for i in range(count))


def mirrored(shape):
    """The shape and its reflection in the line x = 0."""
    return shape + group(shape, transform="scale(-1 1)")


def rect(x, y, width, height, radius=0, fill="none", **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def inset(width, height, margin, radius, fill="none", **style):
    """A rounded rectangle `margin` inside a picture of the given size."""
    return rect(margin, margin, width - 2 * margin, height - 2 * margin, radius, fill, **style)


def circle(x, y, radius, fill="none", **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, rx, ry, fill="none", **style):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **style)


def pen(colour, width):
    return dict(stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round")


def path(outline, fill="none", **style):
    return element("path", d=outline, fill=fill, **style)


def line(outline, colour, width, **style):
    return path(outline, **pen(colour, width), **style)


def text(x, y, words, size, fill, **style):
    """Centred on x, with its baseline at y."""
    return element("text", words, x=x, y=y, font_size=size, fill=fill, font_family="Lato", font_weight=900,
                   text_anchor="middle", **style)


def polar(radius, degrees):
    """The point at an angle clockwise from straight up, as path text."""
    angle = math.radians(degrees)
    return f"{radius * math.sin(angle):.2f} {-radius * math.cos(angle):.2f}"


def sector(radius, degrees, fill, **style):
    """A slice of a disc, centred on straight up."""
    return path(f"M0 0L{polar(radius, -degrees / 2)}A{radius} {radius} 0 0 1 {polar(radius, degrees / 2)}Z", fill,
                **style)


def star(points, outer, inner, fill, **style):
    corners = (polar(inner if i % 2 else outer, 180 * i / points) for i in range(2 * points))
    return path("M" + "L".join(corners) + "Z", fill, **style)


def mix(colour, other, share):
    """Blends two #rrggbb colours; `share` is the other's part."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def lighter(colour, share=0.2):
    return mix(colour, "#ffffff", share)


def darker(colour, share=0.2):
    return mix(colour, "#000000", share)
