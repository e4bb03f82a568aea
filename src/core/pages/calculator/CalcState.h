#pragma once

// The last value entered in each field of the "Радиокалькулятор" page.
struct CalcState {
    // "Радиоканал"
    double FreqMHz = 0;  // typed in GHz
    double DistKm = 0;
    // "Безопасные расстояния"
    double EirpPower = 0;  // dBm
    double EirpGain = 0;   // dBi
    // "Децибелы"
    double LevelDbm = 0;
    double LevelMw = 0;
    double LevelDbw = 0;
    double LevelW = 0;
    double LevelUv = 0;  // microvolts across 50 ohm
    // "Английская <-> метрическая системы"
    double Mile = 0, MileKm = 0;
    double Yard = 0, YardM = 0;
    double Foot = 0, FootM = 0;
    double Inch = 0, InchCm = 0;
    double Pound = 0, PoundKg = 0;
    double Ounce = 0, OunceG = 0;
    double Fahrenheit = 0, Celsius = 0;
    // "Пересчет координат"
    double CoordDeg = 0, CoordMin = 0, CoordSec = 0, CoordDec = 0;
};
