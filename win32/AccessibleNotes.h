#pragma once

#include <windows.h>

#include <string>

struct IAccPropServices;

// What standard controls cannot tell a screen reader by themselves, added through
// Microsoft Active Accessibility's dynamic annotation: the options' names in their
// spoken form, the verdict on a question block, that the tally line is a button and
// that the announcement window is an alert. COM and the annotation service
// are started only once an assistive program first asks the window for an object, so a learner without one pays nothing
// for them. Where the service is missing, nothing is added and the window works as before.
class TAccessibleNotes {
public:
    TAccessibleNotes() = default;
    TAccessibleNotes(const TAccessibleNotes&) = delete;
    TAccessibleNotes& operator=(const TAccessibleNotes&) = delete;
    ~TAccessibleNotes();

    // True once the service is running (or has been found missing).
    bool Started() const { return started_; }
    void Start();

    void SetName(HWND control, const std::wstring& name);
    void SetDescription(HWND control, const std::wstring& description);
    void SetButtonRole(HWND control, const std::wstring& defaultAction);
    void SetAlertRole(HWND control);
    // To call before the controls go.
    void Clear(HWND control);

private:
    IAccPropServices* services_ = nullptr;
    bool started_ = false;
};
