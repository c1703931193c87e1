#pragma once
// The main window: three air states, their mixing and the coil's cooling load.

#include "platform/form.h"

class TForm3 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
};
