"""Listens on the X server's root window for startup-notification messages, as
a window manager or a launcher's busy pointer does, and prints each message's
text once it is whole, one a line. Prints "ready" once it listens. Runs under
Debian's own python3 (package python3-xlib) until it is ended.

A message comes as ClientMessages of 20 bytes each, the first of type
_NET_STARTUP_INFO_BEGIN, the rest _NET_STARTUP_INFO, on the window it is sent
from, ending in a nul."""

from Xlib import X, display

screen = display.Display()
root = screen.screen().root
root.change_attributes(event_mask=X.PropertyChangeMask)
begin = screen.intern_atom("_NET_STARTUP_INFO_BEGIN")
more = screen.intern_atom("_NET_STARTUP_INFO")
screen.sync()
print("ready", flush=True)

pieces = {}
while True:
    event = screen.next_event()
    if event.type != X.ClientMessage or event.client_type not in (begin, more) or event.data[0] != 8:
        continue
    if event.client_type == begin:
        pieces[event.window.id] = b""
    elif event.window.id not in pieces:
        continue
    text = pieces[event.window.id] + bytes(event.data[1])
    if b"\0" in text:
        print(text[:text.index(b"\0")].decode("utf-8", "replace"), flush=True)
        del pieces[event.window.id]
    else:
        pieces[event.window.id] = text
