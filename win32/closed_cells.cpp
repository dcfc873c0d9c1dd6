/*
 * Overrides what accessibility clients are told of a cell's state and description, through the COM
 * annotation service made in the constructor. Without that service, marking returns at once.
 */
#include "win32/closed_cells.h"

#include "layout/cell_names.h"
#include "win32/text.h"

#include <initguid.h> // before oleacc.h: its identifiers are defined here
#include <oleacc.h>

namespace win32 {

ClosedCells::ClosedCells() {
    // Remembered because only a successful call, S_FALSE included, must be matched by
    // CoUninitialize.
    m_com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    void* services = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                   &services)))
        m_services = static_cast<IAccPropServices*>(services);
}

// The service is released first, while COM is still up.
ClosedCells::~ClosedCells() {
    if (m_services != nullptr)
        m_services->Release();
    if (m_com)
        CoUninitialize();
}

void ClosedCells::mark(HWND cell, bool closed) {
    if (m_services == nullptr)
        return;
    if (closed) {
        VARIANT state{};
        state.vt = VT_I4;
        // Focusable stays set, since the cell is marked unavailable without its window being
        // disabled here.
        state.lVal = STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_FOCUSABLE;
        m_services->SetHwndProp(cell, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_STATE,
                                state);
        const std::wstring why = wide(layout::kClosedCellDescription);
        m_services->SetHwndPropStr(cell, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                   PROPID_ACC_DESCRIPTION, why.c_str());
    } else {
        // Removing both annotations lets the control's own answers through again.
        MSAAPROPID annotated[] = {PROPID_ACC_STATE, PROPID_ACC_DESCRIPTION};
        m_services->ClearHwndProps(cell, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, annotated, 2);
    }
    // Sent last, so that a client asking in response reads the new values.
    NotifyWinEvent(EVENT_OBJECT_STATECHANGE, cell, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace win32
