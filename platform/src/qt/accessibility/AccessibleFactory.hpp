#pragma once

// Lets assistive tools see our frames and list boxes through our own
// interfaces; once per process, before the first of them is asked about.
void installAccessibleFactory();
