/// \file
/// The platform interfaces: everything the controls ask of their host container, of the
/// widgets they are built from, of the keyboard, of the clock and of the agency table.
///
/// The controls talk to nothing else. A platform (the headless model, Qt) implements these
/// interfaces; the controls stay free of any toolkit. Each subject has a header of its own
/// (events.h, widgets.h, keyboard.h, clock.h, records.h, container.h); this one includes them
/// all, for a host or a platform that wants every interface.
#pragma once

#include "ryx/clock.h"
#include "ryx/container.h"
#include "ryx/events.h"
#include "ryx/keyboard.h"
#include "ryx/records.h"
#include "ryx/widgets.h"
