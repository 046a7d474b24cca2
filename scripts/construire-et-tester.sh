#!/usr/bin/env bash
# Installe ce qui manque, puis construit et passe tous les tests deux fois :
# construction normale, puis avec AddressSanitizer et UndefinedBehaviorSanitizer ;
# enfin, tout l'arbre est compilé avec clang, pour qu'il le reste.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer-dependances.sh"
coeurs="$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$racine/scripts/lsan.supp"

construire_et_tester() {
  local dossier="$1"
  shift
  cmake -S "$racine" -B "$dossier" -G Ninja "$@" > /dev/null
  cmake --build "$dossier" -j "$coeurs"
  ctest --test-dir "$dossier" --output-on-failure -j "$coeurs"
}

echo "== Construction normale"
construire_et_tester "$racine/build/tests-normal" -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== Construction avec les assainisseurs"
construire_et_tester "$racine/build/tests-asan" -DCMAKE_BUILD_TYPE=Debug -DPOSTE5_SANITIZE=ON -DPOSTE5_BENCH=OFF
echo "== Compilation avec clang"
cmake -S "$racine" -B "$racine/build/clang" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ > /dev/null
cmake --build "$racine/build/clang" -j "$coeurs"
