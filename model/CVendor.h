#pragma once

// The maker's names and addresses, shown in messages and used for the default items
// of a new project.
struct CVendor {
    static constexpr const char* HomePage = "http://www.orvanta.com";
    static constexpr const char* ProductPage = "http://www.orvanta.com/quorvane/";
    // Caption of the program's own message boxes.
    static constexpr const char* Caption = "Orvanta Quorvane";
    // The application title, the caption of the framework's own reports (file errors).
    static constexpr const char* AppTitle = "Quorvane";
};
