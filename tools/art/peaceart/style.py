"""The shared palette and line style of the storybook look."""

OUTLINE = "#6b4a2e"      # soft brown outline of every drawn shape
TEXT = "#573e1c"         # the game's brown text colour
CREAM = "#fff8ea"
CREAM_DARK = "#f3e2c4"
PAPER = "#fdf1dc"
WOOD = "#b98352"
WOOD_DARK = "#8a5a34"
CORAL = "#ef8468"
CORAL_DARK = "#cf5f47"
MINT = "#7cc38a"
MINT_DARK = "#4f9a62"
SKY = "#9fd3f0"
GOLD = "#f6c95a"
GOLD_DARK = "#d9a23c"
ROSE = "#f6a8c0"
LILAC = "#c3a8e6"
GREY = "#a99f96"
SKIN = "#ffe0c8"
BLUSH = "#f7a1a1"

LINE = 4  # outline width at the design scale


def stroke(width: float = LINE, color: str = OUTLINE) -> dict:
    return {"stroke": color, "stroke_width": width, "stroke_linejoin": "round", "stroke_linecap": "round"}


def shade(hex_color: str, factor: float) -> str:
    """Darker (factor < 1) or lighter (factor > 1, towards white) version of a colour."""
    r, g, b = (int(hex_color[i:i + 2], 16) for i in (1, 3, 5))
    if factor <= 1:
        r, g, b = (int(c * factor) for c in (r, g, b))
    else:
        t = min(factor - 1, 1)
        r, g, b = (int(c + (255 - c) * t) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


def mix(a: str, b: str, t: float) -> str:
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{int(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def grey(hex_color: str, amount: float = 0.6) -> str:
    """A washed-out version of a colour (disabled controls)."""
    r, g, b = (int(hex_color[i:i + 2], 16) for i in (1, 3, 5))
    lum = int(0.3 * r + 0.59 * g + 0.11 * b)
    return mix(hex_color, f"#{lum:02x}{lum:02x}{lum:02x}", amount)
