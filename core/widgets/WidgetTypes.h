#pragma once
// Registers the generic screen widgets: the scroll and paging widgets, the layout and screen
// adapters, the small animations and input behaviours, the tab look and the recycled list
// adapters, with the operations scenes bind to them.
void RegisterWidgetTypes();
