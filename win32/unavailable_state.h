#pragma once

#include <oleacc.h>
#include <optional>
#include <windows.h>

namespace win32 {

// The control's accessible state as Windows computes it, with "unavailable"
// added; nothing where Windows computes none.
std::optional<LONG> unavailable_state_of(HWND control);

// A cell's accessible state as Windows computes it, "focused" and the rest,
// with "unavailable" added: the annotation a closed or taken cell carries. A
// fixed state would drop "focused", and a screen reader that reads a control
// by its state would then say nothing of the cell it is on.
class UnavailableState final : public IAccPropServer {
public:
    // Reads the annotated control out of what `services` asks about (on
    // Windows: wine keeps no annotations and reads no identity).
    explicit UnavailableState(IAccPropServices& services) : m_services{services} {}

    HRESULT WINAPI QueryInterface(REFIID interface_id, void** object) override;
    ULONG WINAPI AddRef() override { return ++m_references; }
    ULONG WINAPI Release() override;
    HRESULT WINAPI GetPropValue(const BYTE* identity, DWORD identity_length, MSAAPROPID property,
                                VARIANT* value, WINBOOL* has_value) override;

private:
    IAccPropServices& m_services;
    ULONG m_references{1};
    // The standard object asks the annotations again as it computes the
    // state: it is told of none meanwhile.
    bool m_asking{false};
};

} // namespace win32
