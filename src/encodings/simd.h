// Whether the hot paths take their SSE2 form: QUORVINE_SSE2 is defined when the processor has
// it (always on x86-64). A build configured with -DQUORVINE_PORTABLE=ON leaves it undefined, so
// that the portable form, the one of every other processor, is compiled and tested too.
#pragma once

#if defined(__SSE2__) && !defined(QUORVINE_SANS_SSE2)
#define QUORVINE_SSE2 1
#endif
