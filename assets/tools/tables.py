"""The two tables. They stretch by nine-slice, so ornaments stay inside the 64 px corners."""
from kit.output import save_art
from kit.svg import at, blur, clip, group, inset, line, linear, mirrored, path, radial

WIDTH, HEIGHT = 540, 720


def layer(margin, radius, fill="none", **style):
    return inset(WIDTH, HEIGHT, margin, radius, fill, **style)


def cloth(margin, radius, *colours):
    """Lit in the middle, and shaded where the rim stands over it."""
    surface = layer(margin, radius, radial(*colours, r=0.75))
    shade = layer(margin, radius, stroke="#000000", stroke_width=14, opacity=0.55, filter=blur(6))
    return surface + group(shade, clip_path=clip(surface))


def felt():
    return (layer(0, 56, "#2e170a") + layer(2, 54, linear("#9a5c2c", "#74401c", "#5c3014"))
            + layer(5, 51, stroke="#e2a468", stroke_width=2, opacity=0.4)
            + layer(11, 45, stroke="#3a1c0a", stroke_width=1, opacity=0.3)
            + layer(16, 40, "#33190a") + cloth(18, 38, "#219a64", "#1a8253", "#105c3b"))


def classic():
    brass = "#dcb062"

    def bevelled(margin, cut):
        left, right, top, bottom = margin, WIDTH - margin, margin, HEIGHT - margin
        return (f"M{left + cut} {top}H{right - cut}L{right} {top + cut}V{bottom - cut}L{right - cut} {bottom}"
                f"H{left + cut}L{left} {bottom - cut}V{top + cut}Z")

    baize = path(bevelled(18, 28), radial("#8a2140", "#6c1731", "#420c1e", r=0.75))
    shade = line(bevelled(18, 28), "#000000", 14, opacity=0.55, filter=blur(6))
    corner = at(-WIDTH / 2, -HEIGHT / 2, line("M25 62V52H37V37H52V25H62", brass, 1.5, opacity=0.7))
    corners = mirrored(corner) + at(0, 0, mirrored(corner), turn=180)
    return (path(bevelled(0, 38), "#3d2708")
            + path(bevelled(1.5, 37), linear("#f7dd9a", "#c2923f", "#e9c677", "#9c6f28"))
            + line(bevelled(9.5, 33), "#24140c", 6) + baize + group(shade, clip_path=clip(baize))
            + line(f"M62 25H{WIDTH - 62}M62 {HEIGHT - 25}H{WIDTH - 62}M25 62V{HEIGHT - 62}M{WIDTH - 25} 62"
                   f"V{HEIGHT - 62}", brass, 1.5, opacity=0.7)
            + at(WIDTH / 2, HEIGHT / 2, corners))


if __name__ == "__main__":
    save_art("table/felt", WIDTH, HEIGHT, felt())
    save_art("table/classic", WIDTH, HEIGHT, classic())
