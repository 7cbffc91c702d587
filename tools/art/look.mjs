// One look for every picture: a common dark outline and a soft shadow, one-colour icons tinted, tower
// pictures in their class's colour with an ornament per level, and plates in the windows' colours.
// A cell is an SVG fragment placed at (x, y) with size (w, h) in the sheet's pixels.

function Escape(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
}

export class Look {
    constructor(look, icon) {
        this.look = look;
        this.icon = icon;
    }

    // The filters every cell uses: the outline (the shape grown by a pixel or two, in the outline
    // colour, under the shape) and the outline with a drop shadow.
    Defs() {
        const o = this.look.outline;
        const filter = (id, radius, shadow) => `<filter id="${id}" x="-25%" y="-25%" width="150%" height="150%" color-interpolation-filters="sRGB">
  <feMorphology in="SourceAlpha" operator="dilate" radius="${radius}" result="grown"/>
  <feFlood flood-color="${o.color}"/>
  <feComposite in2="grown" operator="in" result="line"/>
  ${shadow ? `<feOffset in="grown" dx="0" dy="${radius + 1}" result="moved"/>
  <feFlood flood-color="#000000" flood-opacity="0.35"/>
  <feComposite in2="moved" operator="in" result="shadow"/>` : ""}
  <feMerge>${shadow ? `<feMergeNode in="shadow"/>` : ""}<feMergeNode in="line"/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>`;
        return `<defs>\n${filter("thin", 1, false)}\n${filter("line", o.width, true)}\n</defs>`;
    }

    // The icon `ref` fitted in a box, tinted where the icon is of one colour.
    Glyph(ref, x, y, w, h, tint) {
        const icon = this.icon(ref);
        return `<svg x="${x}" y="${y}" width="${w}" height="${h}" viewBox="0 0 ${icon.width} ${icon.height}" color="${tint}">${icon.body}</svg>`;
    }

    Plate(kind, color, x, y, w, h, opacity = 1) {
        const line = this.look.outline.color;
        if (kind === "ellipse")  // a shadow: no outline
            return `<ellipse cx="${x + w / 2}" cy="${y + h / 2}" rx="${w / 2 - 1}" ry="${h / 2 - 1}" fill="${color}" fill-opacity="${opacity}"/>`;
        if (kind === "circle")
            return `<circle cx="${x + w / 2}" cy="${y + h / 2}" r="${Math.min(w, h) / 2 - 2}" fill="${color}" stroke="${line}" stroke-width="2"/>`;
        if (kind === "round" || kind === "panel") {
            const r = kind === "panel" ? Math.min(w, h) * 0.12 : Math.min(w, h) * 0.22;
            return `<rect x="${x + 2}" y="${y + 2}" width="${w - 4}" height="${h - 4}" rx="${r}" fill="${color}" stroke="${line}" stroke-width="2"/>`;
        }
        if (kind === "flat")  // a ground that windows stretch: no outline, so stretching keeps it even
            return `<rect x="${x}" y="${y}" width="${w}" height="${h}" rx="${Math.min(w, h) * 0.08}" fill="${color}" fill-opacity="${opacity}"/>`;
        if (kind === "bar")
            return `<rect x="${x + 1}" y="${y + 1}" width="${w - 2}" height="${h - 2}" rx="${(h - 2) / 2}" fill="${color}"/>`;
        return "";
    }

    // Stars under a tower picture: one for each level above the first.
    Ornament(level, x, y, w, h) {
        if (!level || level < 2) return "";
        const count = level - 1, size = Math.round(w * 0.2), gap = Math.round(size * 0.9);
        const left = x + (w - gap * (count - 1) - size) / 2;
        const star = (cx, cy, r) => {
            const points = [];
            for (let i = 0; i < 10; ++i) {
                const a = -Math.PI / 2 + (i * Math.PI) / 5, rr = i % 2 ? r * 0.45 : r;
                points.push(`${(cx + rr * Math.cos(a)).toFixed(2)},${(cy + rr * Math.sin(a)).toFixed(2)}`);
            }
            return `<polygon points="${points.join(" ")}" fill="${this.look.star}" stroke="${this.look.outline.color}" stroke-width="1.5"/>`;
        };
        let out = "";
        for (let i = 0; i < count; ++i) out += star(left + i * gap + size / 2, y + h - size / 2 - 1, size / 2);
        return out;
    }

    Text(spec, x, y, w, h) {
        const t = spec.text;
        const size = t.fontSize ?? Math.round(h * 0.55);
        return `<text x="${x + w / 2}" y="${y + h / 2}" font-family="${this.look.font}" font-weight="bold" font-size="${size}" fill="${t.color ?? "#ffffff"}" stroke="${this.look.outline.color}" stroke-width="${Math.max(2, size / 10)}" paint-order="stroke" text-anchor="middle" dominant-baseline="central">${Escape(t.value)}</text>`;
    }

    Cell(spec, x, y, w, h) {
        const parts = [];
        const klass = spec.towerClass ? this.look.towerClasses[spec.towerClass] : null;
        const plateColor = spec.plateColor ?? (klass ? klass.plate : this.look.plates[spec.plate] ?? this.look.plates.default);
        if (spec.plate)
            parts.push(this.Plate(spec.plate === "bar" ? "bar" : spec.plateShape ?? "round", plateColor, x, y, w, h, spec.plateOpacity));
        if (spec.icon) {
            // The icon's share of the cell: towers grow with their level, bosses fill their figure.
            const level = spec.level ?? 0;
            let fill = spec.fill ?? (spec.plate ? 0.7 : 0.88);
            if (level) fill = Math.min(0.9, 0.66 + 0.06 * level);
            const gw = w * fill, gh = h * fill;
            const gx = x + (w - gw) / 2, gy = y + (h - gh) / 2 - (level >= 2 ? h * 0.06 : 0);
            const tint = spec.tint ?? (klass ? klass.tint : this.look.tint);
            const filter = spec.outline === false ? "" : ` filter="url(#${Math.min(w, h) >= 64 ? "line" : "thin"})"`;
            parts.push(`<g${filter}>${this.Glyph(spec.icon, gx, gy, gw, gh, tint)}</g>`);
            parts.push(this.Ornament(level, x, y, w, h));
        }
        if (spec.badge) {
            // A second, smaller icon at the top right: the victory's trophy, the defeat's tears.
            const bw = w * 0.4, bh = h * 0.4;
            parts.push(`<g filter="url(#line)">${this.Glyph(spec.badge, x + w - bw - w * 0.04, y + h * 0.04, bw, bh, this.look.tint)}</g>`);
        }
        if (spec.text) parts.push(this.Text(spec, x, y, w, h));
        return `<g>${parts.join("")}</g>`;
    }
}
