#!/usr/bin/env bash
# Checks that includes run only downward through the plugin's layers, that no
# two folders include each other, and that no two files (a header and its
# source counting as one) need each other, directly or around a loop. Prints
# what breaks a rule; exits 1 if anything does.
set -euo pipefail
cd "$(dirname "$0")/.."
# From the bottom: host/, text/, ui/, config/, navigation/, links/ and
# bookmarks/ (side by side: neither includes the other), history/,
# services/, writing/ (which needs both links/ and bookmarks/), plugin/; the
# demonstration and the benchmarks on top.
# resources/ holds only ids and images: any layer may take them.
awk '
function rank(dir) {
    if (dir == "host" || dir == "resources") return 0
    if (dir == "text") return 1
    if (dir == "ui") return 2
    if (dir == "config") return 3
    if (dir == "navigation") return 4
    if (dir == "links" || dir == "bookmarks") return 5
    if (dir == "history") return 6
    if (dir == "services") return 7
    if (dir == "writing") return 8
    if (dir == "plugin") return 9
    if (dir == "demo" || dir == "bench") return 10
    return -1
}
function unit(path) { sub(/\.(h|cpp)$/, "", path); return path }
FNR == 1 { from = unit(FILENAME); split(FILENAME, parts, "/"); fromDir = parts[1] }
/^#include "/ {
    target = $0; sub(/^#include "/, "", target); sub(/".*/, "", target)
    split(target, tparts, "/"); toDir = tparts[1]
    if (rank(toDir) < 0) next
    if (rank(toDir) > rank(fromDir)) { print "upward: " FILENAME " -> " target; bad = 1 }
    else if (toDir != fromDir && rank(toDir) == rank(fromDir) && toDir != "resources") {
        print "sideways: " FILENAME " -> " target; bad = 1
    }
    if (toDir != fromDir) folderEdge[fromDir, toDir] = 1
    to = unit(target)
    if (to != from && !((from, to) in edge)) { edge[from, to] = 1; out[from] = out[from] " " to }
}
function visit(u,    n, i, next_, list) {
    state[u] = 1; stack[++depth] = u
    n = split(out[u], list, " ")
    for (i = 1; i <= n; i++) {
        next_ = list[i]
        if (state[next_] == 1) { cycle(next_); bad = 1 }
        else if (state[next_] == 0) visit(next_)
    }
    state[u] = 2; depth--
}
function cycle(start,    i, text) {
    for (i = depth; i >= 1 && stack[i] != start; i--) ;
    text = "loop:"
    for (; i <= depth; i++) text = text " " stack[i] " ->"
    print text " " start
}
END {
    for (pair in folderEdge) {
        split(pair, ends, SUBSEP)
        if ((ends[2], ends[1]) in folderEdge && ends[1] < ends[2]) {
            print "folders need each other: " ends[1] " <-> " ends[2]; bad = 1
        }
    }
    for (u in out) if (state[u] == 0) visit(u)
    exit bad
}' $(git ls-files 'host/*' 'text/*' 'ui/*' 'config/*' 'navigation/*' 'links/*' 'bookmarks/*' 'history/*' \
                  'services/*' 'writing/*' 'plugin/*' 'demo/*' 'bench/*' | grep -E '\.(h|cpp)$')
