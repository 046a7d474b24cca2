#!/usr/bin/env bash
# Lanceur du compilateur pour clang, qui ne connaît que l'UTF-8 en sortie
# (-fexec-charset=CP1252 est propre à g++) : le source est d'abord
# prétraité, le texte prétraité (littéraux compris, commentaires ôtés) est
# converti en Windows-1252, puis compilé. Un caractère sans octet
# Windows-1252 dans un littéral fait échouer la conversion, comme g++.
# Appel : compiler-en-cp1252.sh <compilateur> <arguments de compilation>
set -euo pipefail
pretraitement=()
compilation=()
sortie=""
source=""
attendu=""
for a in "$@"; do
  case "$attendu" in
    o) sortie="$a"; attendu=""; continue ;;
    dep) pretraitement+=("$a"); attendu=""; continue ;;
    c) source="$a"; attendu=""; continue ;;
  esac
  case "$a" in
    -o) attendu=o ;;
    -c) attendu=c ;;
    -MF|-MT|-MQ) pretraitement+=("$a"); attendu=dep ;;
    -MD|-MMD) pretraitement+=("$a") ;;
    *) pretraitement+=("$a"); compilation+=("$a") ;;
  esac
done
if [ -z "$source" ] || [ -z "$sortie" ]; then
  exec "$@"
fi
temporaire="$(mktemp "${sortie}.XXXXXX")"
trap 'rm -f "$temporaire" "$temporaire.ii"' EXIT
"${pretraitement[@]}" -E "$source" -o "$temporaire"
iconv -f UTF-8 -t CP1252 "$temporaire" > "$temporaire.ii"
"${compilation[@]}" -Wno-unused-command-line-argument -Wno-invalid-source-encoding -x c++-cpp-output -c "$temporaire.ii" -o "$sortie"
