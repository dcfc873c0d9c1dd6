// Stands in for Windows' annotation services under wine, which keeps nothing
// a program annotates: registered in a test's own prefix in their place, it
// keeps each control's annotations as properties of its window, where the
// probe, in a process of its own, reads them back.
#include "annotation_recorder.h"

#include <initguid.h> // before oleacc.h: its identifiers are defined here
#include <oleacc.h>

namespace {

// UI Automation's LiveSetting property.
DEFINE_GUID(kLiveSettingProperty, 0xc12bcd8e, 0x2a8e, 0x4950, 0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb);

// A kept number is stored one above itself, so that a kept 0 is not "none".
void keep_number(HWND window, const wchar_t* name, LONG value) {
    // GetPropW answers null for a property that is not there, so 0 goes in as 1 and 1 as 2, and a
    // reader takes the one off again.
    SetPropW(window, name, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(value) + 1));
}

// Removes a property and, for the description, also gives back the global atom it held. A property
// that was never set comes back as 0 and there is nothing to free.
void forget(HWND window, const wchar_t* name) {
    const auto atom = static_cast<ATOM>(reinterpret_cast<INT_PTR>(RemovePropW(window, name)));
    // This compares pointers, not text, so callers must pass the constants of annotation_recorder
    // themselves, as name_of does.
    if (name == annotation_recorder::kDescription && atom != 0)
        GlobalDeleteAtom(atom);
}

// Maps an annotation's identifier to the window property that keeps it, or to null for one that is
// not recorded.
const wchar_t* name_of(const MSAAPROPID& property) {
    if (IsEqualGUID(property, PROPID_ACC_STATE))
        return annotation_recorder::kState;
    if (IsEqualGUID(property, PROPID_ACC_DESCRIPTION))
        return annotation_recorder::kDescription;
    if (IsEqualGUID(property, kLiveSettingProperty))
        return annotation_recorder::kLiveSetting;
    return nullptr;
}

// The object a program gets as its annotation services. It keeps nothing but its reference count;
// the annotations live on the windows, so they outlast it and can be read from another process.
class Recorder final : public IAccPropServices {
public:
    HRESULT WINAPI QueryInterface(REFIID id, void** object) override {
        if (!IsEqualIID(id, IID_IUnknown) && !IsEqualIID(id, IID_IAccPropServices)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = this;
        // The pointer handed out is a reference of its own, which the caller releases.
        AddRef();
        return S_OK;
    }
    ULONG WINAPI AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&m_references)); }
    ULONG WINAPI Release() override {
        // The count is held in a local because the object, and m_references with it, may be gone
        // by the return.
        const LONG left = InterlockedDecrement(&m_references);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    // Keeps the state or the live setting, which are numbers. The object and child ids are
    // ignored: an annotation counts for the whole window.
    HRESULT WINAPI SetHwndProp(HWND window, DWORD, DWORD, MSAAPROPID property, VARIANT value) override {
        const wchar_t* name = name_of(property);
        // The description is refused here because its property must hold an atom, which forget
        // would later free; a number kept there would be taken for one.
        if (name == nullptr || name == annotation_recorder::kDescription || value.vt != VT_I4)
            return E_INVALIDARG;
        keep_number(window, name, value.lVal);
        return S_OK;
    }
    HRESULT WINAPI SetHwndPropStr(HWND window, DWORD, DWORD, MSAAPROPID property, LPCWSTR text) override {
        if (name_of(property) != annotation_recorder::kDescription)
            return E_INVALIDARG;
        // The old atom is released first. Setting the property over it would lose the only record
        // of that atom and leave it in the global table.
        forget(window, annotation_recorder::kDescription);
        // A global atom can be turned back into text by any process on the desktop, where a
        // pointer to the string would mean something in this process alone.
        SetPropW(window, annotation_recorder::kDescription,
                 reinterpret_cast<HANDLE>(static_cast<INT_PTR>(GlobalAddAtomW(text))));
        return S_OK;
    }
    HRESULT WINAPI ClearHwndProps(HWND window, DWORD, DWORD, const MSAAPROPID* properties,
                                  int count) override {
        // Unknown identifiers are passed over, and clearing what was never set does no harm, so
        // the call succeeds either way.
        for (int i = 0; i < count; ++i)
            if (const wchar_t* name = name_of(properties[i]))
                forget(window, name);
        return S_OK;
    }

    // What the game never asks.
    HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                 AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                     AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                      AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
    HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override {
        return E_NOTIMPL;
    }

private:
    // Starts at 1, the reference of whoever created the object; CreateInstance gives that one
    // back.
    LONG m_references{1};
};

// Makes a new Recorder for each request. The one factory is a static object, so its references are
// not counted: AddRef and Release return fixed numbers and nothing deletes it.
class Factory final : public IClassFactory {
public:
    HRESULT WINAPI QueryInterface(REFIID id, void** object) override {
        if (!IsEqualIID(id, IID_IUnknown) && !IsEqualIID(id, IID_IClassFactory)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = this;
        return S_OK;
    }
    ULONG WINAPI AddRef() override { return 2; }
    ULONG WINAPI Release() override { return 1; }
    HRESULT WINAPI CreateInstance(IUnknown* outer, REFIID id, void** object) override {
        if (outer != nullptr)
            return CLASS_E_NOAGGREGATION;
        auto* recorder = new Recorder;
        const HRESULT result = recorder->QueryInterface(id, object);
        // Drops the creator's reference. If QueryInterface succeeded, the count goes from 2 to 1
        // and the caller owns the object; if it failed, it goes from 1 to 0 and the object is
        // deleted.
        recorder->Release();
        return result;
    }
    HRESULT WINAPI LockServer(BOOL) override { return S_OK; }
};

Factory g_factory;

} // namespace

// COM's way into the DLL: it answers for the annotation services' class alone and hands out the
// shared factory.
extern "C" HRESULT WINAPI DllGetClassObject(REFCLSID id, REFIID interface_id, void** object) {
    if (!IsEqualCLSID(id, CLSID_AccPropServices)) {
        *object = nullptr;
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    return g_factory.QueryInterface(interface_id, object);
}

extern "C" HRESULT WINAPI DllCanUnloadNow() {
    // Never ready to unload, since no count of living recorders is kept that could tell when their
    // code is no longer needed.
    return S_FALSE;
}
