/*
 * Stands in for the main window of the link task machine. Each LinkView setter just stores into
 * plain fields that tests read back: button states keyed by Button, three status panels and two
 * flags. The group source and count go to an owned CurrentGroup. Live frames pass through
 * readingOf into addLiveReading on that group, the same path a reading takes into the current
 * group.
 */
#pragma once
// A main window reduced to plain fields, for the link task machine.

#include "link/LinkView.h"
#include "measure/CurrentGroup.h"
#include <map>
#include <memory>

namespace quorvel::test {

struct ButtonState {
    bool enabled = false;
    bool lamp = false;
    QString caption;
    QString hint;
};

class FakeLinkView : public LinkView {
public:
    // Buttons not listed keep ButtonState defaults (disabled, unlit, empty text); Start gets only
    // its caption, so it starts disabled.
    FakeLinkView() : group(std::make_unique<CurrentGroup>())
    {
        // The start-up state of the window.
        for (Button b : {Button::Save, Button::Load, Button::Limit, Button::Clear, Button::Connect})
            buttons[b].enabled = true;
        buttons[Button::Start].caption = QStringLiteral("START");
        buttons[Button::Connect].caption = QStringLiteral("CONN");
    }
    void setButtonEnabled(Button b, bool e) override { buttons[b].enabled = e; }
    void setButtonLamp(Button b, bool lit) override { buttons[b].lamp = lit; }
    void setButtonText(Button b, const QString& c, const QString& h) override
    {
        buttons[b].caption = c;
        buttons[b].hint = h;
    }
    void setStatusText(int panel, const QString& t) override { status[panel] = t; }
    void showFilesButton() override { filesButtonShown = true; }
    void showConnectingNotice() override { noticeShown = true; }
    void closeConnectingNotice() override { noticeShown = false; }
    void setGroupSource(uint8_t s) override { group->source = s; }
    int groupCount() const override { return group->count; }
    void liveReading(const Frame& frame) override
    {
        // A frame with no reading adds nothing to the group but is still counted in shown, so
        // shown counts frames, not readings.
        if (const auto value = readingOf(frame))
            addLiveReading(*group, *value);
        ++shown;
    }

    std::map<Button, ButtonState> buttons;
    // Indexed by the panel number passed to setStatusText, which must be 0, 1 or 2.
    QString status[3];
    bool filesButtonShown = false;
    bool noticeShown = false;
    int shown = 0;
    std::unique_ptr<CurrentGroup> group;
};

} // namespace quorvel::test
