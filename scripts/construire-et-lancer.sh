#!/usr/bin/env bash
# Installe ce qui manque, construit le programme et l'ouvre.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer-dependances.sh"
construction="$racine/build/programme"
cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DPOSTE5_TESTS=OFF -DPOSTE5_BENCH=OFF > /dev/null
cmake --build "$construction" --target poste5
exec "$construction/bin/poste5"
