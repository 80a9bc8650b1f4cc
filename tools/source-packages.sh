#!/usr/bin/env bash
# Lets apt fetch Debian's source packages (tools/deps.sh builds two libraries from them) from
# the mirror this machine's own apt sources already name, with that entry's options (keyring,
# trust): the first binary entry, one-line (sources.list, *.list) or deb822 (*.sources), whose
# suites hold the release's codename and whose components hold main. Its source twin is written
# to sources.list.d/wavoro-src.list (or .sources, for a keyring written inline in a deb822
# entry); when the machine already has one of its own, that file is removed. A proxy or another
# mirror set up for apt thus works unchanged.
# With --backports, the twin is the release's backports suite of binary packages instead
# (SUITE-backports, in sources.list.d/wavoro-backports.*), where tools/setup.sh takes QEMU from.
# apt takes nothing from backports unless asked by name, so every other package stays the
# release's.
#
# Usage: tools/source-packages.sh [--root DIR] [--mirror] [--backports] [SUITE]
#   DIR       the file system root whose etc/apt is read and written (default /)
#   --mirror  only prints the mirror's URI (that entry's first), changing nothing
#   SUITE  the suite (default: VERSION_CODENAME of DIR/etc/os-release, else bookworm)
# Prints the files it wrote or removed, one a line (nothing when all was in place: apt then
# needs no update). Fails with a message when no entry names the suite's main component.
set -euo pipefail

root=/
if [ "${1:-}" = --root ]; then
    root=$2
    shift 2
fi
print_mirror=0
if [ "${1:-}" = --mirror ]; then
    print_mirror=1
    shift
fi
twin_type=deb-src
own_name=wavoro-src
if [ "${1:-}" = --backports ]; then
    twin_type=deb
    own_name=wavoro-backports
    shift
fi
apt=${root%/}/etc/apt
suite=${1:-}
if [ -z "$suite" ]; then
    suite=$( (. "${root%/}/etc/os-release" 2>/dev/null && echo "${VERSION_CODENAME:-}") || true)
    suite=${suite:-bookworm}
fi
twin_suite=$suite
[ $twin_type = deb-src ] || twin_suite=$suite-backports
own=$apt/sources.list.d/$own_name

has() { # word list...: whether word is one of the list
    local word=$1 w
    shift
    for w in "$@"; do [ "$w" = "$word" ] && return 0; done
    return 1
}

have_twin=0 # the machine's own sources already carry what the twin would
twin=""     # the twin of the first matching binary entry
twin_ext=""
mirror=""  # and its URI

# A one-line entry: type [options] uri suite component...
one_line() { # line
    local line=${1%%#*} type options="" uri entry_suite
    local re='^[[:space:]]*(deb|deb-src)[[:space:]]+(\[[^]]*\][[:space:]]*)?([^[:space:]]+)[[:space:]]+([^[:space:]]+)(.*)$'
    [[ $line =~ $re ]] || return 0
    type=${BASH_REMATCH[1]}
    options=${BASH_REMATCH[2]}
    uri=${BASH_REMATCH[3]}
    entry_suite=${BASH_REMATCH[4]}
    local -a components
    read -r -a components <<<"${BASH_REMATCH[5]}"
    has main "${components[@]}" || return 0
    if [ "$type" = $twin_type ] && [ "$entry_suite" = "$twin_suite" ]; then
        have_twin=1
    elif [ "$type" = deb ] && [ "$entry_suite" = "$suite" ] && [ -z "$twin" ] && [[ $uri != cdrom:* ]]; then
        # The architecture options only concern binary packages.
        local kept=() words=() o
        options=${options#[}
        read -r -a words <<<"${options%%]*}"
        for o in "${words[@]}"; do
            [[ $o =~ ^(arch|lang|target)[+-]?= ]] || kept+=("$o")
        done
        twin="$twin_type "
        [ ${#kept[@]} = 0 ] || twin+="[${kept[*]}] "
        twin+="$uri $twin_suite main"$'\n'
        twin_ext=list
        mirror=$uri
    fi
}

# One deb822 stanza, its lines (continuation lines included) in the array stanza.
stanza=()
deb822_stanza() {
    [ ${#stanza[@]} -gt 0 ] || return 0
    local -a types=() suites=() components=()
    local enabled=yes line name value
    for line in "${stanza[@]}"; do
        [[ $line =~ ^([^[:space:]:]+):[[:space:]]*(.*)$ ]] || continue
        name=${BASH_REMATCH[1],,}
        value=${BASH_REMATCH[2]}
        case $name in
        types) read -r -a types <<<"$value" ;;
        suites) read -r -a suites <<<"$value" ;;
        components) read -r -a components <<<"$value" ;;
        enabled) enabled=${value,,} ;;
        esac
    done
    [ "$enabled" != no ] && has main "${components[@]}" || return 0
    if has $twin_type "${types[@]}" && has "$twin_suite" "${suites[@]}"; then
        have_twin=1
    fi
    if [ -z "$twin" ] && has deb "${types[@]}" && has "$suite" "${suites[@]}"; then
        # The other fields (URIs, Signed-By, ...) are kept. Written as one-line entries, with
        # the fields as options, unless a field spans lines (a keyring given inline).
        local keep=1 multi=0 options=() uris=() words=()
        local full="Types: $twin_type"$'\n'
        for line in "${stanza[@]}"; do
            if [[ $line =~ ^([^[:space:]:]+):[[:space:]]*(.*)$ ]]; then
                name=${BASH_REMATCH[1],,}
                value=${BASH_REMATCH[2]}
                keep=1
                case $name in
                types | suites | components | architectures | languages | targets | enabled) keep=0 ;;
                uris) read -r -a uris <<<"$value" ;;
                *)
                    read -r -a words <<<"$value"
                    options+=("$name=$(IFS=,; echo "${words[*]}")")
                    ;;
                esac
            elif [ $keep = 1 ]; then
                multi=1
            fi
            [ $keep = 0 ] || full+="$line"$'\n'
        done
        if [ $multi = 1 ]; then
            twin=$full"Suites: $twin_suite"$'\n'"Components: main"$'\n'
            twin_ext=sources
            mirror=${uris[0]:-}
        else
            local uri
            for uri in "${uris[@]}"; do
                twin+="$twin_type "
                [ ${#options[@]} = 0 ] || twin+="[${options[*]}] "
                twin+="$uri $twin_suite main"$'\n'
            done
            twin_ext=list
            mirror=${uris[0]:-}
        fi
    fi
}

deb822_file() { # file
    local line
    stanza=()
    while IFS= read -r line || [ -n "$line" ]; do
        if [[ $line =~ ^[[:space:]]*$ ]]; then
            deb822_stanza
            stanza=()
        elif [[ $line != \#* ]]; then
            stanza+=("$line")
        fi
    done <"$1"
    deb822_stanza
}

# Read as apt reads them: sources.list, then sources.list.d by file name.
files=()
for f in "$apt/sources.list" "$apt"/sources.list.d/*; do
    [ -f "$f" ] && [[ $f != "$own".* ]] || continue
    case $f in
    */sources.list | *.list | *.sources) files+=("$f") ;;
    esac
done

for f in "${files[@]}"; do
    case $f in
    *.sources) deb822_file "$f" ;;
    *) while IFS= read -r line || [ -n "$line" ]; do one_line "$line"; done <"$f" ;;
    esac
done

if [ $print_mirror = 1 ]; then
    [ -n "$mirror" ] || exit 1
    echo "$mirror"
    exit 0
fi

changed=()
if [ $have_twin = 1 ]; then
    for f in "$own".list "$own".sources; do
        [ -f "$f" ] && rm -f "$f" && changed+=("$f")
    done
elif [ -n "$twin" ]; then
    want=$own.$twin_ext
    if [ ! -f "$want" ] || [ "$(cat "$want")"$'\n' != "$twin" ]; then
        mkdir -p "$apt/sources.list.d"
        printf '%s' "$twin" >"$want"
        changed+=("$want")
    fi
    for f in "$own".list "$own".sources; do
        [ "$f" != "$want" ] && [ -f "$f" ] && rm -f "$f" && changed+=("$f")
    done
else
    echo "no apt source names $suite main: add Debian's $suite mirror to $apt/sources.list" >&2
    exit 1
fi
[ ${#changed[@]} = 0 ] || printf '%s\n' "${changed[@]}"
