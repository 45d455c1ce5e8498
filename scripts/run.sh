#!/usr/bin/env bash
# Sets up and starts the program: packages, build, and on first use a data
# folder with empty tables registered as alias quirl15.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
config="${XDG_CONFIG_HOME:-$HOME/.config}/quirlbahn/aliases.ini"
if ! grep -qi '^\[quirl15\]' "$config" 2>/dev/null; then
  build/tools/quirl-setup
fi
exec build/app/quirlbahn "$@"
