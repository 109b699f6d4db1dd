/*
 * Stands in for the link's listener and keeps what each callback reports. phase holds the latest
 * phase and phases the full history. Retries and downloads are counted, and readings and failures
 * are kept in order. log interleaves phase changes, retries, finished downloads and failures as
 * text in call order, so one comparison checks the whole sequence; live readings do not appear in
 * it.
 */
#pragma once
// Records what the link task machine reports, in order.

#include "link/LinkListener.h"

#include <functional>
#include <vector>

namespace quorvel::test {

class FakeLinkListener : public LinkListener {
public:
    void phaseChanged(LinkPhase p) override
    {
        phase = p;
        phases.push_back(p);
        log.push_back(QStringLiteral("phase ") + QLatin1String(phaseName(p)));
    }
    void retrying() override
    {
        ++retries;
        log.push_back(QStringLiteral("retrying"));
    }
    void liveReading(float micrometres) override { readings.push_back(micrometres); }
    void downloadFinished(const QStringList& n) override
    {
        ++downloads;
        // Replaced, not appended: only the latest download's notes are kept.
        notes = n;
        log.push_back(QStringLiteral("download finished"));
    }
    void failed(const LinkFailure& f) override
    {
        failures.push_back(f);
        log.push_back(QStringLiteral("failed ") + QLatin1String(failureName(f.kind)));
        // The hook runs after the failure is already recorded and logged, so a test can react
        // while the link is still inside its failure report.
        if (onFailed)
            onFailed();
    }

    // The failures' kinds, in order.
    std::vector<LinkFailure::Kind> failureKinds() const
    {
        std::vector<LinkFailure::Kind> kinds;
        for (const LinkFailure& f : failures)
            kinds.push_back(f.kind);
        return kinds;
    }

    LinkPhase phase = LinkPhase::Closed;
    std::vector<LinkPhase> phases;
    int retries = 0;
    std::vector<float> readings;
    int downloads = 0;
    QStringList notes;
    std::vector<LinkFailure> failures;
    QStringList log;
    std::function<void()> onFailed;   // runs as the failure is reported
};

} // namespace quorvel::test
