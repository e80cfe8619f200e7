# Sourced by ./play and ./check. `install_packages [check]` installs what is missing from packages.txt.

wanted_packages() {
  local unwanted=check
  [ "${1:-}" = check ] && unwanted=bench
  sed "/^\[$unwanted\]/,\$d" packages.txt | grep -E '^[a-z0-9]'
}

install_packages() {
  local package missing=() as_root=()
  if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
    [ -f build/build.ninja ] && return
    echo "This is not Debian 12, so nothing is installed. The build needs the equivalents of:" >&2
    wanted_packages "$@" | xargs | fold -sw 100 >&2
    return
  fi
  for package in $(wanted_packages "$@"); do
    dpkg-query -Wf '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing ${missing[*]}"
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
