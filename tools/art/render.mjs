// Renders the game's art from the manifest: icon-set pictures (pinned npm packages) and the board's
// drawn tiles, composed as SVG and rasterised by rsvg-convert into the engine's atlas, sprite and
// figure files below GameRes. The same manifest, packages and rsvg-convert give the same bytes.
//
//   node tools/art/render.mjs [--out ASSETS] [--only NAME,...]
//
// ASSETS is the content folder holding GameRes (default: the repository's assets/). --only renders the
// named entries alone (atlas entries as "Atlas/sprite"), which the stability test uses.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { BoardArt } from "./board.mjs";
import { Look } from "./look.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, "../..");

function Arguments(argv) {
    const options = { out: path.join(repo, "assets"), only: null };
    for (let i = 0; i < argv.length; ++i) {
        if (argv[i] === "--out") options.out = path.resolve(argv[++i]);
        else if (argv[i] === "--only") options.only = new Set(argv[++i].split(","));
        else throw new Error(`unknown argument ${argv[i]}`);
    }
    return options;
}

// The icon sets by the prefix the manifest uses, read from the installed packages.
function IconSets(manifest) {
    const sets = {};
    for (const [prefix, pkg] of Object.entries(manifest.sets)) {
        const file = path.join(here, "node_modules", pkg, "icons.json");
        if (!fs.existsSync(file)) throw new Error(`${pkg} is not installed: run tools/art/render`);
        sets[prefix] = JSON.parse(fs.readFileSync(file, "utf8"));
    }
    return sets;
}

// The SVG body and view box of "prefix:name", following aliases.
function Icon(sets, ref) {
    const [prefix, name] = ref.split(":");
    const set = sets[prefix];
    if (!set) throw new Error(`no icon set '${prefix}' for ${ref}`);
    let key = name;
    for (let depth = 0; depth < 4 && !set.icons[key] && set.aliases?.[key]; ++depth) key = set.aliases[key].parent;
    const icon = set.icons[key];
    if (!icon) throw new Error(`no icon ${ref}`);
    return { body: icon.body, width: icon.width ?? set.width ?? 16, height: icon.height ?? set.height ?? 16 };
}

function WriteIfChanged(file, bytes) {
    fs.mkdirSync(path.dirname(file), { recursive: true });
    if (fs.existsSync(file) && Buffer.compare(fs.readFileSync(file), Buffer.from(bytes)) === 0) return;
    fs.writeFileSync(file, bytes);
}

function Rasterise(svg, width, height) {
    return execFileSync("rsvg-convert", ["--format", "png", "--width", String(width), "--height", String(height)], {
        input: svg,
        maxBuffer: 1 << 28,
    });
}

// Shelf packing in manifest order: rows of the tallest sprite, a sheet no wider than `maxWidth`.
function Pack(entries, maxWidth) {
    let x = 0, y = 0, row = 0, width = 0;
    for (const e of entries) {
        if (x > 0 && x + e.w > maxWidth) {
            x = 0;
            y += row;
            row = 0;
        }
        e.x = x;
        e.y = y;
        x += e.w;
        row = Math.max(row, e.h);
        width = Math.max(width, x);
    }
    return { width, height: y + row };
}

function Main() {
    const options = Arguments(process.argv.slice(2));
    const manifest = JSON.parse(fs.readFileSync(path.join(here, "manifest.json"), "utf8"));
    const sets = IconSets(manifest);
    const look = new Look(manifest.look, (ref) => Icon(sets, ref));
    const gameRes = path.join(options.out, "GameRes");
    const wanted = (name) => !options.only || options.only.has(name);

    // Atlases: one sheet and one listing each; the listing keeps the bundle's shape names that have no
    // picture yet, so the checker still sees them declared.
    for (const [location, atlas] of Object.entries(manifest.atlases)) {
        const atlasName = path.basename(location);
        const entries = [];
        for (const [name, spec] of Object.entries(atlas.sprites)) {
            if (!wanted(`${atlasName}/${name}`) && !wanted(atlasName)) continue;
            const [w, h] = spec.size ?? atlas.size ?? [96, 96];
            entries.push({ name, spec, w, h });
        }
        const folder = path.join(gameRes, path.dirname(location));
        const pixelsPerUnit = atlas.pixelsPerUnit ?? 100;
        if (entries.length === 0) {
            // An atlas the game loads by name before any window names its sprites: a listing only.
            if (options.only && !wanted(atlasName)) continue;
            const listing = { pixelsPerUnit, names: [], sprites: [] };
            WriteIfChanged(path.join(folder, `${atlasName}.atlas.json`), JSON.stringify(listing, null, 2) + "\n");
            continue;
        }
        const sheet = Pack(entries, atlas.sheetWidth ?? 1024);
        const cells = entries.map((e) => look.Cell(e.spec, e.x, e.y, e.w, e.h)).join("\n");
        const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${sheet.width}" height="${sheet.height}">\n${look.Defs()}\n${cells}\n</svg>\n`;
        const sheetFile = `${atlasName}_sheet.png`;
        WriteIfChanged(path.join(folder, sheetFile), Rasterise(svg, sheet.width, sheet.height));
        const listing = {
            texture: sheetFile,
            pixelsPerUnit,
            names: [],
            sprites: entries.map((e) => ({ name: e.name, rect: [e.x, e.y, e.w, e.h], pivot: [0.5, 0.5], pixelsPerUnit })),
        };
        WriteIfChanged(path.join(folder, `${atlasName}.atlas.json`), JSON.stringify(listing, null, 2) + "\n");
    }

    // Single pictures beside a sprite declaration or a skeleton (figures): `<location>.png`.
    for (const [location, spec] of Object.entries(manifest.pictures)) {
        if (!wanted(location)) continue;
        const [w, h] = spec.size ?? [128, 128];
        const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}">\n${look.Defs()}\n${look.Cell(spec, 0, 0, w, h)}\n</svg>\n`;
        WriteIfChanged(path.join(gameRes, `${location}.png`), Rasterise(svg, w, h));
    }

    // Skeleton files the art brings (figures no other content writes): their animations and lengths.
    for (const [location, skeleton] of Object.entries(manifest.skeletons ?? {})) {
        if (!wanted(location)) continue;
        const json = { name: skeleton.name, skins: ["default"], defaultSkin: "default", animations: {} };
        for (const [animation, duration] of Object.entries(skeleton.animations)) json.animations[animation] = { duration };
        WriteIfChanged(path.join(gameRes, `${location}.json`), JSON.stringify(json, null, 2) + "\n");
    }

    // The boards: each theme's background and the roads, drawn by our own generator.
    const board = new BoardArt(manifest.boards);
    for (const picture of board.Pictures()) {
        if (!wanted(picture.location)) continue;
        WriteIfChanged(path.join(gameRes, `${picture.location}.png`), Rasterise(picture.svg, picture.width, picture.height));
    }
}

Main();
