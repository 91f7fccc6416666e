#!/usr/bin/env bash
# Builds the Debian package from a build folder (default build/ci), unpacks it
# with dpkg-deb -x into a temporary folder and runs the unpacked programs there:
# vexa calc, a general arrangement drawing from the installed templates, the
# demo store and vexa quote show, and the program itself offscreen up to its main
# window. Validates the menu entry and the AppStream metadata; lintian shows the
# package's warnings and fails on an error.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/ci}

(cd "$build" && cpack -G DEB >/dev/null)
package=$(ls -t "$build"/ardelvexa_*_amd64.deb | head -n 1)
echo "check-package: built $package"
lintian --fail-on error "$package"
# The libraries are private (found through $ORIGIN): no ldconfig scripts, and with
# no maintainer scripts and no conffiles a removed package leaves nothing ("rc")
# behind. The binaries carry Debian's hardening (dpkg-buildflags).
control=$(dpkg-deb --ctrl-tarfile "$package" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
if [ "$control" != "control md5sums " ]; then
  echo "check-package: the package's control area holds more than control and md5sums: $control" >&2
  exit 1
fi
flagged=$(lintian --tags maintscript-calls-ldconfig,hardening-no-bindnow,hardening-no-relro "$package" 2>/dev/null || true)
if [ -n "$flagged" ]; then
  echo "check-package: $flagged" >&2
  exit 1
fi
# A library whose copies the compiler can prove safe calls no fortified function
# at all: lintian's note on it is shown, not failed on.
lintian --tags hardening-no-fortify-functions "$package" 2>/dev/null || true

work=$(mktemp -d /tmp/vexa-package.XXXXXX)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$package" "$work/root"
prefix="$work/root/usr"

desktop-file-validate "$prefix/share/applications/com.ardel.ArdelVexa.desktop"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/com.ardel.ArdelVexa.metainfo.xml" >/dev/null

# Only what the package holds: no build tree, no templates folder from outside.
unset ARDELVEXA_TEMPLATES_DIR ARDELVEXA_DB_DRIVER ARDELVEXA_DB_SERVER ARDELVEXA_DB_PORT \
  ARDELVEXA_DB_DATABASE ARDELVEXA_DB_USER ARDELVEXA_DB_PASSWORD
export ARDELVEXA_DATA_DIR="$work/data" ARDELVEXA_OUTPUT_DIR="$work/output" ARDELVEXA_NO_OPEN=1
export XDG_CONFIG_HOME="$work/config"

echo '{"Main": {"OptMode": 0, "Finned_Height": 1200, "TubeDiameter": "12"}}' |
  "$prefix/bin/vexa" calc --compact | grep -q '"DryBulb_2"'
echo '{"Main": {"OptMode": 1, "Finned_Height": 1200, "TubeDiameter": "12", "DryBulb_3": 14,
               "NoOfRowsHeatpipe": 2, "FPI_Heatpipe": 8},
       "Cost": {"HeatpipeStyle": 1, "Margin": 35, "DrainpanType": 1},
       "Straight": {"SupplyAir": 900, "ExtractAir": 900, "Centre_Flange_Width": 50,
                    "FinnedLength": 1900, "Overall_Width": 2001, "Overall_Height": 1361}}' |
  "$prefix/bin/vexa" ga 2>/dev/null | grep -q '\.docx$'
"$prefix/bin/vexa" db demo >/dev/null
"$prefix/bin/vexa" quote show 100401 | grep -q '"QuoteNumber": 24017'
QT_QPA_PLATFORM=offscreen ARDELVEXA_TIMING=1 timeout 60 "$prefix/bin/ArdelVexa" 2>"$work/timing" >/dev/null
grep -q '^main-shown ' "$work/timing"
echo "check-package: the unpacked vexa and ArdelVexa run from $prefix"
