#pragma once

#include "layout/TFormLayout.h"

#include <ostream>

// A rectangle in a failed expectation, as the design tables write it.
inline void PrintTo(TBounds b, std::ostream* out)
{
    *out << '{' << b.Left << ", " << b.Top << ", " << b.Width << ", " << b.Height << '}';
}
