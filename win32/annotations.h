#pragma once

#include <map>
#include <string>
#include <windows.h>

struct IAccPropServer;
struct IAccPropServices;

namespace win32 {

// What a screen reader reads of a control beyond its name and role, which
// Windows' own accessibility answers for the standard controls: a cell that
// cannot be played is unavailable, with a word why, its other states kept; the announcer is a live
// region. Where the system offers no annotations (wine keeps none) only the
// window's own record of the descriptions is kept.
class Annotations {
public:
    Annotations();
    ~Annotations();
    Annotations(const Annotations&) = delete;
    Annotations& operator=(const Annotations&) = delete;

    // Why the cell cannot be played, or nothing while it can. A screen reader
    // is told only of what changed: sent more than it can read at once, it
    // throws notifications away.
    void describe_cell(HWND cell, const std::wstring& why_not_playable);
    const std::wstring& description_of(HWND cell) const;

    // The control's text is read out as it changes, after what is being read.
    void make_live_region(HWND control);

private:
    bool m_com{false};
    IAccPropServices* m_services{nullptr};
    IAccPropServer* m_unavailable{nullptr}; // the state of every cell that cannot be played
    std::map<HWND, std::wstring> m_descriptions;
};

} // namespace win32
