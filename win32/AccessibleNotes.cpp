#include "AccessibleNotes.h"

#include <initguid.h>

#include <oleacc.h>

TAccessibleNotes::TAccessibleNotes()
{
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&services_))))
        services_ = nullptr;
}

TAccessibleNotes::~TAccessibleNotes()
{
    if (services_)
        services_->Release();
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
    VARIANT role;
    VariantInit(&role);
    role.vt = VT_I4;
    role.lVal = ROLE_SYSTEM_PUSHBUTTON;
    services_->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE, role);
    services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_DEFAULTACTION,
                              defaultAction.c_str());
}

void TAccessibleNotes::Clear(HWND control)
{
    if (!services_)
        return;
    MSAAPROPID properties[] = {PROPID_ACC_DESCRIPTION, PROPID_ACC_ROLE, PROPID_ACC_DEFAULTACTION};
    services_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, properties,
                              static_cast<int>(std::size(properties)));
}
