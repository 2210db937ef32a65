#pragma once

#include <windows.h>

#include <string>

class TAccessibleNotes;

// Tells a screen reader what an event did when the focus stays where it was:
// through a UI Automation notification where the system has them (Windows 10
// 1709 on), and everywhere as an alert, a child window that is never seen nor
// focused whose text is the message, for readers that listen to Active
// Accessibility. The focus is never moved for it.
class TAnnouncer {
public:
    explicit TAnnouncer(HWND form);
    TAnnouncer(const TAnnouncer&) = delete;
    TAnnouncer& operator=(const TAnnouncer&) = delete;
    ~TAnnouncer();

    HWND Alert() const { return alert_; }
    void Announce(const std::wstring& text);

private:
    void Notify(const std::wstring& text);

    HWND form_;
    HWND alert_;
    // uiautomationcore.dll, loaded by name when first needed: Windows 7 and
    // Wine lack the notification.
    bool automationLooked_ = false;
    HMODULE automation_ = nullptr;
    HMODULE automationStrings_ = nullptr;
};
