#pragma once

// The system stamps datagrams as they arrive only some moments after a first
// socket has asked for stamps (it switches stamping on in the background, and
// off again once the last such socket has closed); until then a datagram's
// stamp is the time it was received. Tests that compare stamps with the time
// of sending call this first: it keeps a stamping socket open for the rest of
// the process and waits until stamps are taken on arrival, failing the test
// when they never are.
void KeepArrivalStampsOn();
