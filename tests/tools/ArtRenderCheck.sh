#!/usr/bin/env bash
# Renders a few whole atlases, figures and boards of the art tool into a new folder and compares them
# byte for byte with the committed files: the tool gives the same bytes on every run.
set -euo pipefail
root="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$root/tools/art/render" --out "$out" --only \
GeneralAtlas,TowerIconAtlas,UIProgressAtlas,ABPrefab/Enemy/101/Skeleton,ABPrefab/Tower/T302/Puppet_Right,\
ABBones/hero1Skin_0_Victory/victory_SkeletonData,ABMap/Theme01/BG,ABMap/Theme07/Theme07/Road,ABMap/Chapter03/Obs_4_0302
compared=0
while IFS= read -r -d '' file; do
    relative="${file#"$out"/}"
    if ! cmp -s "$file" "$root/assets/$relative"; then
        echo "$relative differs from the committed file (run tools/art/render)" >&2
        exit 1
    fi
    compared=$((compared + 1))
done < <(find "$out/GameRes" -type f -print0)
if [ "$compared" -lt 10 ]; then
    echo "only $compared files were rendered" >&2
    exit 1
fi
echo "$compared rendered files are the committed ones"
