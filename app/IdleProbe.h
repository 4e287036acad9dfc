#pragma once

// With GATEWRIGHT_IDLE_PROBE set, the program prints one line when its event loop
// first waits for input ("idle <steady clock ns> <VmRSS KiB>") and quits.
// bench/bench_startup starts the program and a bare Qt window this way and
// compares how long each takes to get there and how much memory each holds.
void reportFirstIdleWhenAsked();
