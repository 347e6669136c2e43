#!/usr/bin/env bash
# The libraries' binary interface against the records beside this script (abigail's abidw and abidiff).
#   abi.sh check  LIBRARY_DIR LIBRARY...   fails when a library's interface changed incompatibly
#   abi.sh record LIBRARY_DIR LIBRARY...   writes the records again, for an intended change
# LIBRARY is a file name with its SONAME's major version (libQuillon.so.1); its record is libQuillon.abi.
# Only the exported functions and the types the public headers declare are read, so a record holds the
# interface alone: the same from a plain and a sanitized tree, whatever the build folder.
set -euo pipefail
mode="$1"
library_dir="$2"
shift 2
here="$(cd "$(dirname "$0")" && pwd)"
source_dir="$(cd "$here/../.." && pwd)"
# The recorder's interface is the C++ one of recording/, which the three libraries and the replayer link.
public_headers=(include odewrap recording)
headers=()
headers_of_the_build=()
for folder in "${public_headers[@]}"; do
    headers+=(--headers-dir "$source_dir/$folder")
    headers_of_the_build+=(--headers-dir2 "$source_dir/$folder")
done
reading=(--exported-interfaces-only --drop-private-types)

record_of() { echo "$here/${1%%.so*}.abi"; }

status=0
for library in "$@"; do
    file="$library_dir/$library"
    record="$(record_of "$library")"
    case "$mode" in
        record)
            abidw "${reading[@]}" --no-corpus-path --no-comp-dir-path --no-elf-needed --no-show-locs --type-id-style hash \
                "${headers[@]}" "$file" > "$record"
            echo "abi.sh: recorded $library in ${record#"$source_dir/"}"
            ;;
        check)
            recorded_soname="$(sed -n "s/^<abi-corpus [^>]*soname='\([^']*\)'.*/\1/p" "$record")"
            if [ "$recorded_soname" != "$library" ]; then
                echo "abi.sh: ${record#"$source_dir/"} records $recorded_soname, the build made $library:" \
                     "after changing the major version, record the new interface (see README, Versions)" >&2
                status=1
                continue
            fi
            # abidiff's status is a bit set (1 error, 2 usage, 4 a change, 8 a removal) and calls a changed
            # parameter or result type a mere change, so any change but an added function fails.
            if ! changes="$(abidiff "${reading[@]}" --no-added-syms "${headers_of_the_build[@]}" "$record" "$file")"; then
                echo "abi.sh: $library is not compatible with ${record#"$source_dir/"}:" >&2
                echo "$changes" >&2
                echo "abi.sh: keep the interface, or change the major version and record it (see README, Versions)" >&2
                status=1
            elif ! additions="$(abidiff "${reading[@]}" "${headers_of_the_build[@]}" "$record" "$file")"; then
                echo "abi.sh: $library adds to ${record#"$source_dir/"}; record it with the next minor version:"
                echo "$additions"
            else
                echo "abi.sh: $library matches ${record#"$source_dir/"}"
            fi
            ;;
        *)
            echo "abi.sh: unknown mode '$mode' (check or record)" >&2
            exit 2
            ;;
    esac
done
exit $status
