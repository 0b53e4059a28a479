#!/usr/bin/env bash
# Makes the README's pictures from the real game: the title, the board, a page and a battle, at 800x480,
# against the practice server inside the game. They land in docs/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
configure_and_build release

out=docs/screenshots
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$out"

# Title, then a new player past the tutorial on the board, then the shop. Points are from the lower left:
# the server list's enter button, the creation page's begin button, the notice's close button, the shop.
build/release/bin/drive --data "$scratch/data" --seed 7 >/dev/null <<EOF
frames 60
shot $scratch/title.png
frames 120
tap 688 84
frames 80
server set 1 stage 9
server set 1 gold 48000
server set 1 money 320
tap 692 88
frames 400
tap 751 424
frames 40
shot $scratch/board.png
tap 752 424
frames 60
shot $scratch/shop.png
EOF

# A fight on the board and its result, as the battle tests play them.
BANNERS_SHOTS="$scratch" build/release/bin/fight-tests \
    --gtest_filter='FightOnBoard.AFightSkippedAndReplayedEndsTheMoveOnlyAtOkAndTheMapsMusicReturns' >/dev/null
cp "$scratch/board-fight.png" "$scratch/battle.png"
cp "$scratch/board-result.png" "$scratch/result.png"

# Palette images are a third of the size and look the same at this scale.
for name in title board shop battle result; do
    /usr/bin/python3 - "$scratch/$name.png" "$out/$name.png" <<'EOF'
import sys
from PIL import Image
Image.open(sys.argv[1]).convert("RGB").quantize(colors=256, dither=Image.Dither.FLOYDSTEINBERG).save(
    sys.argv[2], optimize=True)
EOF
    echo "$out/$name.png"
done
