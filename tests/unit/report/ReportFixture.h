/*
 * Gives each report test a DataReport bound to its own ReportVariables and a fresh CurrentGroup.
 * Tests fill the group, call print, then look up the objects on a page by name. fill and stored
 * write readings through replaceWithFile or replaceWithStored. print passes the group, kCaption
 * and a print time to setUp before prepare, so setUp must run first. The members are declared in
 * the order variables, report, data, so report is built after the variables it refers to.
 */
#pragma once
// A data report over a group of its own, with a point locale and a fixed
// print time.

#include "report/DataReport.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace quorvel::test {

// The doubled space and trailing space are part of the text. Tests that compare page texts exactly
// must use it as it stands; pdftotext output is simplified before matching.
inline const QString kCaption = QStringLiteral("Quorvel  For Coating Thickness Gauge ");

class ReportFixture : public ::testing::Test {
protected:
    // The C locale makes number formatting independent of the machine, so expected texts such as
    // "1.1 μm" hold on any system.
    ReportFixture() { report.setLocale(QLocale::c()); }

    // This is the group number the summary header shows as "Group 7".
    static constexpr int kStoredNumber = 7;

    // Reading i (from 1) is i % 1000 + 0.1 * (i % 10).
    static std::vector<float> numbered(int count)
    {
        // For count 85 the last readings are 80.0 (i = 80) and 85.5 (i = 85). Because of i % 1000,
        // i = 1000 wraps to 0.0.
        std::vector<float> v;
        for (int i = 1; i <= count; ++i)
            v.push_back(float(i % 1000) + 0.1f * float(i % 10));
        return v;
    }
    // source 2: stored group kStoredNumber; otherwise readings from the gauge.
    void fill(int count, uint8_t source = 1)
    {
        // Any source other than 2, including 0, goes to replaceWithFile with group 1.
        if (source == 2)
            stored(numbered(count));
        else
            data->replaceWithFile(1, numbered(count));
    }
    void stored(const std::vector<float>& readings, int probeType = 1, const QString& comment = {},
                const QDateTime& time = {})
    {
        // An empty time and comment are passed on unchanged, and the stored group number is always
        // kStoredNumber.
        data->replaceWithStored(kStoredNumber, readings, time, comment, probeType);
    }

    PreparedReport print(const QDateTime& at = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)))
    {
        // setUp must come before prepare, because prepare works on whatever setUp last received.
        report.setUp(*data, kCaption, at);
        auto prepared = report.prepare();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void. A failed prepare is recorded, and an empty PreparedReport lets the test
        // carry on.
        EXPECT_TRUE(prepared.has_value());
        return prepared ? std::move(*prepared) : PreparedReport{};
    }

    static std::vector<const PageObject*> named(const ReportPage& page, const QString& name)
    {
        // The pointers point into page.objects, so they stay valid only while that page lives
        // unchanged.
        std::vector<const PageObject*> found;
        for (const PageObject& o : page.objects)
            if (o.name == name)
                found.push_back(&o);
        return found;
    }

    static QString textOf(const ReportPage& page, const QString& name)
    {
        const auto found = named(page, name);
        // When no object matches, "<missing>" makes a failed comparison show the absence instead
        // of an empty text. Only the first match is used.
        return found.empty() ? QStringLiteral("<missing>") : found.front()->text;
    }

    ReportVariables variables;
    DataReport report{variables};
    // Tests dereference data as *data, so this pointer must stay non-null.
    std::unique_ptr<CurrentGroup> data = std::make_unique<CurrentGroup>();
};

} // namespace quorvel::test
