#pragma once

// One station's equipment, as every link page holds it.
struct StationParams {
    double Freq = 0;       // GHz
    double Power = 0;      // dBm
    double AntHeight = 0;  // m above ground
    double TxLoss = 0;     // dB
    double RxLoss = 0;     // dB
    double TxGain = 0;     // dBi
    double RxGain = 0;     // dBi
    double Sens = 0;       // dBm

    friend bool operator==(const StationParams&, const StationParams&) = default;
};
