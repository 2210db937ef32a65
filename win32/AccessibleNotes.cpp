/*
 * Attaches names, descriptions and roles to controls for assistive programs, through a COM service
 * that Start obtains. Until Start succeeds services_ is null and the other methods do nothing, so
 * notes set earlier are dropped, not kept for later. Each note belongs to a window handle's client
 * object itself, and Clear names the same object to remove it.
 */
#include "win32/AccessibleNotes.h"

#include <initguid.h>

#include <oleacc.h>

// COM is loaded by name: a program that never meets an assistive program does
// not load it at all.
void TAccessibleNotes::Start()
{
    if (started_)
        return;
    // Set before the attempt, so a start that fails is not tried again.
    started_ = true;
    using InitializeFunction = HRESULT(WINAPI*)(void*, DWORD);
    using CreateFunction = HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**);
    HMODULE com = LoadLibraryW(L"ole32.dll");
    if (!com)
        return;
    const auto initialize = reinterpret_cast<InitializeFunction>(
        reinterpret_cast<void*>(GetProcAddress(com, "CoInitializeEx")));
    const auto create = reinterpret_cast<CreateFunction>(
        reinterpret_cast<void*>(GetProcAddress(com, "CoCreateInstance")));
    // COM is set up for the calling thread. If that thread already uses another threading model
    // this fails and no notes are added; if it already uses this one, the call returns S_FALSE,
    // which FAILED lets through.
    if (!initialize || !create || FAILED(initialize(nullptr, COINIT_APARTMENTTHREADED)))
        return;
    if (FAILED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                      reinterpret_cast<void**>(&services_))))
        services_ = nullptr;
}

TAccessibleNotes::~TAccessibleNotes()
{
    // Drops the reference that Start obtained.
    if (services_)
        services_->Release();
}

void TAccessibleNotes::SetName(HWND control, const std::wstring& name)
{
    if (services_)
        services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                  name.c_str());
}

void TAccessibleNotes::SetDescription(HWND control, const std::wstring& description)
{
    if (services_)
        services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_DESCRIPTION,
                                  description.c_str());
}

void TAccessibleNotes::SetButtonRole(HWND control, const std::wstring& defaultAction)
{
    if (!services_)
        return;
    VARIANT role{};
    role.vt = VT_I4;
    role.lVal = ROLE_SYSTEM_PUSHBUTTON;
    // The role is a number and goes as a VARIANT; the default action is text that tells the user
    // what pressing does, and performs nothing.
    services_->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE, role);
    services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_DEFAULTACTION,
                              defaultAction.c_str());
}

void TAccessibleNotes::SetAlertRole(HWND control)
{
    if (!services_)
        return;
    VARIANT role{};
    role.vt = VT_I4;
    role.lVal = ROLE_SYSTEM_ALERT;
    services_->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE, role);
}

void TAccessibleNotes::Clear(HWND control)
{
    if (!services_)
        return;
    // Covers each property the setters write; one added there has to be listed here too, or Clear
    // would leave it behind.
    MSAAPROPID properties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_ROLE, PROPID_ACC_DEFAULTACTION};
    services_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, properties,
                              static_cast<int>(std::size(properties)));
}
