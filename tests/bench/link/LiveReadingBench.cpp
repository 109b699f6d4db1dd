// One live reading through the link: bytes -> packet collector -> decodeFrame
// -> dispatch -> the reading in micrometres handed to the listener. What the
// group and its figures do with it is measured in bench/measure.

#include "FakeComPort.h"
#include "FakeLinkListener.h"
#include "FakeReplyTimer.h"
#include "Frames.h"
#include "link/LinkMachine.h"
#include "platform/PacketCollector.h"
#include <benchmark/benchmark.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

class SinkListener : public FakeLinkListener {
public:
    void liveReading(float micrometres) override
    {
        benchmark::DoNotOptimize(micrometres);
        ++heard;
    }
    int64_t heard = 0;
};

void BM_LiveReading(benchmark::State& state)
{
    LinkState link;
    StoredFiles files;
    FakeComPort port;
    FakeReplyTimer timer;
    SinkListener listener;
    LinkMachine machine(link, files, port, timer, listener);
    PacketCollector collector;

    machine.startConnect("COM1", "COM1");
    port.deliver(packetText('H'));
    machine.startOrStopMeasurement();
    if (machine.phase() != LinkPhase::Measuring) {
        state.SkipWithError("the link did not start measuring");
        return;
    }

    const std::string wire = ":0b00Dd20425\r\n";
    int64_t now = 0;
    for (auto _ : state) {
        for (const std::string& text : collector.feed(wire.data(), wire.size(), ++now))
            port.deliver(text);
    }
    if (listener.heard != int64_t(state.iterations()))
        state.SkipWithError("readings were lost");
}
BENCHMARK(BM_LiveReading)->Unit(benchmark::kMicrosecond);

} // namespace
