#!/usr/bin/env bash
# Fails when a source file includes a header from a layer above its own.  The layers, lowest
# first: pc/ (the emulated machine; pc/core at its very bottom), shared/ (what every program
# uses), the programs (graph/, draw/, fontpr/, piebl/, texted/, file/, none of which includes
# another), suite/ (which starts them all).  frontend/ stands beside them on pc/ alone, and so
# does render/ (the decoders of prints, plots and stored files), which frontend/ may use.
#
# Usage: check_layers.sh [ROOT]  (ROOT defaults to the tree this script is in)
set -u
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
programs="graph draw fontpr piebl texted file"

# The top-level folders a file in `folder` may include from.
allowed() {
    case "$1" in
        pc/core) echo "pc/core" ;;
        pc) echo "pc" ;;
        shared) echo "pc shared" ;;
        render) echo "pc render" ;;
        frontend) echo "pc render frontend" ;;
        suite) echo "pc shared render frontend suite $programs" ;;
        *) echo "pc shared $1" ;;  # a program: the floor and its own folder
    esac
}

status=0
for folder in pc/core pc shared render frontend suite $programs; do
    [ -d "$root/$folder" ] || continue
    pattern="$(allowed "$folder" | sed 's/ /|/g')"
    while IFS= read -r hit; do
        file="${hit%%:*}"
        case "$folder" in pc) case "$file" in "$root/pc/core/"*) continue ;; esac ;; esac
        echo "upward include: ${hit#"$root/"}"
        status=1
    done < <(grep -rnE '^#include "[^"]+"' "$root/$folder" --include='*.h' --include='*.cpp' |
             grep -vE "#include \"($pattern)/")
done
exit $status
