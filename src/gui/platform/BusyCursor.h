#pragma once

// The busy cursor for as long as the object lives: a calculation request holds one
// from its first step to its last, and an error ending the request ends it too.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
