// The board's own pictures, drawn here rather than taken from an icon set: each theme's background
// (ground of its chapter with tufts and pebbles scattered by a fixed seed, the 8 x 11 cells faintly
// marked), the seat tile, and the theme atlas's teleport ends, plinth and road cells.

// A small fixed-seed generator (mulberry32), so every run scatters the same way.
function Random(seed) {
    let a = seed >>> 0;
    return () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

const svg = (w, h, body) => `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}">\n${body}\n</svg>\n`;

export class BoardArt {
    constructor(boards) {
        this.boards = boards;
    }

    Ground(theme, number) {
        const { width, height, cell } = this.boards;
        const random = Random(number * 7919);
        let body = `<rect width="${width}" height="${height}" fill="${theme.ground}"/>`;
        // Cells in a soft checker so a player sees the seats' grid.
        for (let row = 0; row < height / cell; ++row)
            for (let col = 0; col < width / cell; ++col)
                if ((row + col) % 2)
                    body += `<rect x="${col * cell}" y="${row * cell}" width="${cell}" height="${cell}" fill="${theme.checker}"/>`;
        for (let i = 0; i < this.boards.tufts; ++i) {
            const x = Math.round(random() * width), y = Math.round(random() * height);
            if (random() < 0.7)
                body += `<path d="M${x} ${y}l-4 -9M${x} ${y}l1 -11M${x} ${y}l5 -8" stroke="${theme.tuft}" stroke-width="2.5" stroke-linecap="round" fill="none"/>`;
            else
                body += `<ellipse cx="${x}" cy="${y}" rx="${4 + Math.round(random() * 4)}" ry="3" fill="${theme.pebble}"/>`;
        }
        // The edge of the play field: a darker frame.
        body += `<rect x="3" y="3" width="${width - 6}" height="${height - 6}" fill="none" stroke="${theme.edge}" stroke-width="6" rx="18"/>`;
        return svg(width, height, body);
    }

    Tile(kind, theme) {
        const c = this.boards.cell;
        const line = this.boards.outline;
        switch (kind) {
            case "line":  // a seat: a light square with rounded corners
                return svg(c, c, `<rect x="8" y="8" width="${c - 16}" height="${c - 16}" rx="14" fill="#ffffff" fill-opacity="0.22" stroke="#ffffff" stroke-opacity="0.7" stroke-width="3" stroke-dasharray="10 6"/>`);
            case "Road":
                return svg(c, c, `<rect width="${c}" height="${c}" fill="${theme.road}"/><circle cx="30" cy="35" r="5" fill="${theme.roadDot}"/><circle cx="70" cy="68" r="4" fill="${theme.roadDot}"/><circle cx="62" cy="22" r="3" fill="${theme.roadDot}"/>`);
            case "Start":
                return svg(c, c, `<rect width="${c}" height="${c}" fill="${theme.road}"/><ellipse cx="50" cy="58" rx="38" ry="30" fill="#2b2320" stroke="${line}" stroke-width="3"/><ellipse cx="50" cy="62" rx="26" ry="18" fill="#120c0a"/>`);
            case "Base":
                return svg(c, c, `<rect width="${c}" height="${c}" fill="${theme.road}"/><path d="M14 56L50 18L86 56V88H14Z" fill="#f2d59b" stroke="${line}" stroke-width="4" stroke-linejoin="round"/><rect x="40" y="60" width="20" height="28" fill="#8a5a33" stroke="${line}" stroke-width="3"/>`);
            case "Stack":  // the plinth under a tower
                return svg(c, 60, `<ellipse cx="50" cy="34" rx="44" ry="20" fill="#6d5a48" stroke="${line}" stroke-width="3"/><ellipse cx="50" cy="28" rx="38" ry="14" fill="#a28a6c"/>`);
            case "TPIn":
            case "TPOut": {
                const color = kind === "TPIn" ? "#57c7ff" : "#ff8ad8";
                return svg(c, c, `<circle cx="50" cy="50" r="40" fill="${color}" fill-opacity="0.35" stroke="${line}" stroke-width="3"/><circle cx="50" cy="50" r="28" fill="none" stroke="${color}" stroke-width="6"/><circle cx="50" cy="50" r="12" fill="#ffffff"/>`);
            }
            case "Entry":
            case "Entry2":
            case "EntryDown":
            case "EntryHor":
            case "EntryUp":  // the cave's mouth, in the theme's rock
                return svg(c, c, `<path d="M6 92Q8 20 50 12Q92 20 94 92Z" fill="${theme.rock}" stroke="${line}" stroke-width="4"/><path d="M26 92Q28 44 50 40Q72 44 74 92Z" fill="#140d0b"/>`);
            default:
                throw new Error(`no board tile ${kind}`);
        }
    }

    Barrier(shape, theme, variant) {
        // Rocks and bushes over one cell (1), two across (2), two down (3) or two by two (4).
        const c = this.boards.cell;
        const [w, h] = { 1: [c, c], 2: [2 * c, c], 3: [c, 2 * c], 4: [2 * c, 2 * c] }[shape];
        const random = Random(shape * 131 + variant * 17 + theme.seed);
        const line = this.boards.outline;
        let body = "";
        const count = shape === 1 ? 1 : shape === 4 ? 4 : 2;
        for (let i = 0; i < count; ++i) {
            const cx = shape === 2 || shape === 4 ? (i % 2 + 0.5) * c : w / 2;
            const cy = shape === 3 ? (i + 0.5) * c : shape === 4 ? (Math.floor(i / 2) + 0.5) * c : h / 2;
            const r = c * (0.34 + random() * 0.08);
            const color = variant % 2 ? theme.bush : theme.rock;
            body += `<ellipse cx="${cx}" cy="${cy + 6}" rx="${r}" ry="${r * 0.8}" fill="#000000" fill-opacity="0.25"/>`;
            body += `<ellipse cx="${cx}" cy="${cy}" rx="${r}" ry="${r * 0.85}" fill="${color}" stroke="${line}" stroke-width="3"/>`;
            body += `<ellipse cx="${cx - r * 0.3}" cy="${cy - r * 0.3}" rx="${r * 0.35}" ry="${r * 0.22}" fill="#ffffff" fill-opacity="0.3"/>`;
        }
        return { svg: svg(w, h, body), width: w, height: h };
    }

    // Every picture, with the location it is written to (".png" added).
    Pictures() {
        const out = [];
        const { width, height, cell } = this.boards;
        const add = (location, text, w, h) => out.push({ location, svg: text, width: w, height: h });
        add("ABAtlas/Tiles/line", this.Tile("line", this.boards.themes[0]), cell, cell);
        this.boards.themes.forEach((theme, index) => {
            const number = String(index + 1).padStart(2, "0");
            const bundle = `ABMap/Theme${number}`;
            add(`${bundle}/BG`, this.Ground(theme, index + 1), width, height);
            for (const entry of ["Entry", "Entry2", "EntryDown", "EntryHor", "EntryUp"])
                add(`${bundle}/${entry}`, this.Tile(entry, theme), cell, cell);
            for (const tile of ["TPIn", "TPOut", "Road", "Start", "Base"])
                add(`${bundle}/Theme${number}/${tile}`, this.Tile(tile, theme), cell, cell);
            add(`${bundle}/Theme${number}/Stack`, this.Tile("Stack", theme), cell, 60);
        });
        for (const chapter of this.boards.chapters) {
            const theme = this.boards.themes[(chapter.number - 1) * 4];
            const bundle = `ABMap/Chapter${String(chapter.number).padStart(2, "0")}`;
            for (let shape = 1; shape <= 4; ++shape)
                for (let variant = 1; variant <= chapter.variants; ++variant) {
                    const b = this.Barrier(shape, theme, variant);
                    const name = `Obs_${shape}_${String(chapter.number).padStart(2, "0")}${String(variant).padStart(2, "0")}`;
                    add(`${bundle}/${name}`, b.svg, b.width, b.height);
                }
        }
        return out;
    }
}
