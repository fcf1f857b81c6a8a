#!/usr/bin/env bash
# Fails when assets/Textures, assets/Sound or the maker server's sample campaigns
# (tools/maker_data/remote_config) are not exactly what the committed generators in tools/
# write: every file is made again in a temporary folder and compared byte for byte, except the encoded
# sounds (mp3, ogg), which are compared by their decoded samples. Fix a failure by running the
# generators (see tools/README.md) and committing what they write.
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian's interpreter: a pyenv python3 found first on PATH does not see python3-pil and python3-numpy.
python=/usr/bin/python3
for tool in "$python" lame oggdec; do
  if ! command -v "$tool" >/dev/null; then
    echo "asset check: '$tool' is missing (run scripts/setup.sh)"
    exit 1
  fi
done
if ! "$python" -c 'import PIL, numpy' 2>/dev/null; then
  echo "asset check: $python cannot import PIL and numpy (run scripts/setup.sh)"
  exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/brickfall-assets.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$python" tools/gen_art.py "$work/made/Textures" >/dev/null
"$python" tools/gen_sound.py "$work/made/Sound" >/dev/null

# Writes the decoded samples of an encoded sound to $2.
decode() {
  case "$1" in
    *.mp3) lame --quiet --decode "$1" "$2" ;;
    *.ogg) oggdec --quiet --output "$2" "$1" ;;
  esac
}

failures=0
for folder in Textures Sound; do
  committed=$( (cd "assets/$folder" && find . -type f) | sort)
  made=$( (cd "$work/made/$folder" && find . -type f) | sort)
  while read -r f; do
    [ -n "$f" ] && echo "not made by the generators: assets/$folder/${f#./}" && failures=$((failures + 1))
  done < <(comm -23 <(echo "$committed") <(echo "$made"))
  while read -r f; do
    [ -n "$f" ] && echo "made but not committed: assets/$folder/${f#./}" && failures=$((failures + 1))
  done < <(comm -13 <(echo "$committed") <(echo "$made"))
  while read -r f; do
    [ -z "$f" ] && continue
    a="assets/$folder/${f#./}"
    b="$work/made/$folder/${f#./}"
    case "$f" in
      *.mp3 | *.ogg)
        decode "$a" "$work/committed.wav"
        decode "$b" "$work/made.wav"
        if ! cmp -s "$work/committed.wav" "$work/made.wav"; then
          echo "decodes to other samples than the generator's: $a"
          failures=$((failures + 1))
        fi
        ;;
      *)
        if ! cmp -s "$a" "$b"; then
          echo "differs from what the generator writes: $a"
          failures=$((failures + 1))
        fi
        ;;
    esac
  done < <(comm -12 <(echo "$committed") <(echo "$made"))
done

# The maker server's sample campaigns (tools/maker_data/remote_config) are what tools/gen_maker_data.py writes.
"$python" tools/gen_maker_data.py "$work/maker" >/dev/null
if ! diff -r -q tools/maker_data/remote_config "$work/maker/remote_config"; then
  echo "differs from what tools/gen_maker_data.py writes: tools/maker_data/remote_config"
  failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
  echo "asset check: $failures file(s) differ; remake them with tools/gen_art.py, tools/gen_sound.py and tools/gen_maker_data.py"
  exit 1
fi
echo "asset check: assets/Textures, assets/Sound and tools/maker_data/remote_config are what tools/ generates"
