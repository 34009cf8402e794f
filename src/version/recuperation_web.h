// The blocking web fetch: one HTTP GET on the main thread, which waits in an event loop bounded
// by its time-out. Every event is handled meanwhile, user input included, so that the program
// keeps answering while it waits (the wait window, while it shows, holds input to the other
// windows back). One fetch at a time: a fetch asked for while another waits is refused at once.
// A quit asked for during the wait ends the wait at once (nothing came) and goes on.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace version {

// The largest body kept: a longer answer is cut there (the version service answers a few bytes).
inline constexpr qsizetype taille_max_reponse = 64 * 1024;

// The body of the answer to a GET of `url` (http or https only), as received, with any HTTP
// status; an empty text when nothing came: no connection, no complete answer within `delai`
// seconds of the start (the time-out counts from the start, not from the last data, so that a
// server that trickles its answer cannot hold the program), an address of another kind, a
// time-out of 0 or less, an empty body, or another fetch running. An empty result is reported to
// `debug` with the address.
QByteArray get_bloquant(const QString& url, std::int64_t delai);

// True while a fetch waits for its answer.
bool recuperation_en_cours();

}  // namespace version
